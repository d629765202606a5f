#include "Scripts/LevelSystem/MazeMode/MazeLevelSystem.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Data/Levels.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Gameplay/Elements/GameElement/TeleportElement.h"
#include "Scripts/LevelSystem/Maze/MazeCell.h"

namespace LevelSystem::MazeMode {

using namespace engine;
using namespace Gameplay;
using GamePlay::Elements::GameElement::TeleportElement;

namespace {

/// The walker's origin is at its feet.
constexpr float kWalkerDrop = 0.3f;
/// How far a cell may lie off a whole step from the first and still take a coin.
constexpr float kOnGrid = 0.01f;

/// Whether a cell that far from the first, rounded to `step`, is one of the grid's `size` steps. False for what is
/// not a number.
bool OnGrid(float offset, float step, float size) {
  return std::abs(offset - step) <= kOnGrid && step >= 0 && step < size;
}

/// How many steps of the grid a size counts, as its loop would.
double Steps(float size) { return size > 0 ? std::ceil(static_cast<double>(size)) : 0; }

int CurrentLevel() { return Data::UserLocalData::Instance().CurrentLevel; }

}  // namespace

void MazeLevelSystem::ClearLevel() {
  Bus().Notify(Topic::ZoomCamToPositionSignal,
               Signals::ZoomCamToPositionSignal{.toDefault = true, .immediatelySnap = true});
  BoardBuilder::ClearLevel();
}

void MazeLevelSystem::BuildLevel() {
  State().TeleportGates.clear();
  State().MaxCoinInBonusLevel = 0;
  State().CurrentMazeModeLevelData.reset();
  const MazeModeLevelData& level = State().CurrentMazeModeLevelData.emplace(Data::Levels::CurrentMazeRow());

  for (const CellData& cell : level.CellData) CreateCell(cell);
  for (const ElementData& element : level.ElementData) CreateElement(element);
  if (level.Bonus) FillWithCoins(level);
  Bus().Notify(Topic::CameraResizeSignal,
               Signals::CameraResizeSignal{.LevelCellPerRow = static_cast<int>(level.LevelSize.x),
                                           .LevelCellPerCol = static_cast<int>(level.LevelSize.y)});
  AddTutorial(fmt::format("Tutorial/Maze/Tutorial_Lv{0}", CurrentLevel()));
}

void MazeLevelSystem::CreateCell(const CellData& cell) {
  Spawn(kCellPath, {.position = Vec2(cell.xPos, cell.yPos)})->Get<Maze::MazeCell>()->SetActive(cell.flags);
}

void MazeLevelSystem::CreateElement(const ElementData& element) {
  Log::Info("data.elementID: {}", element.elementID);
  // The tutorial of its level brings the arrow along.
  if (element.elementID == "arrow_tut") return;
  const Vec2 position(element.xPos, element.yPos - (element.elementID == "player" ? kWalkerDrop : 0));
  const SceneObject* object = Spawn(kElementFolder + element.elementID, {.position = position});
  if (!object || std::ranges::count(TeleportIDs, element.elementID) == 0) return;
  if (auto* teleport = object->Get<TeleportElement>()) State().TeleportGates.push_back(teleport);
}

// The coins go on the grid of `LevelSize` from the first cell, column by column, but only where the board has a cell:
// a damaged row may ask for a grid far beyond its cells, so the cells are walked and never the grid.
void MazeLevelSystem::FillWithCoins(const MazeModeLevelData& level) {
  if (level.CellData.empty()) {
    return Log::Warning("The bonus row of level {} is damaged: it has no cells", CurrentLevel());
  }
  const Vec2 origin(level.CellData.front().xPos, level.CellData.front().yPos);
  std::vector<Vec2> spots;
  for (const CellData& cell : level.CellData) {
    const Vec2 offset = Vec2(cell.xPos, cell.yPos) - origin;
    const Vec2 step = glm::round(offset);
    if (OnGrid(offset.x, step.x, level.LevelSize.x) && OnGrid(offset.y, step.y, level.LevelSize.y)) {
      spots.push_back(step);
    }
  }
  std::ranges::sort(spots, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  const auto repeated = std::ranges::unique(spots);
  spots.erase(repeated.begin(), repeated.end());

  for (const Vec2 step : spots) {
    if (Spawn(std::string(kElementFolder) + "Coin", {.position = origin + step})) ++State().MaxCoinInBonusLevel;
  }
  const double asked = Steps(level.LevelSize.x) * Steps(level.LevelSize.y);
  if (static_cast<double>(spots.size()) < asked) {
    Log::Warning("The bonus row of level {} is damaged: its size asks for {:.0f} coins, and its cells take {}",
                 CurrentLevel(), asked, spots.size());
  }
}

}  // namespace LevelSystem::MazeMode
