#include "Scripts/LevelSystem/MazeMode/MazeLevelSystem.h"

#include <algorithm>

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
  AddTutorial(fmt::format("Tutorial/Maze/Tutorial_Lv{0}", Data::UserLocalData::Instance().CurrentLevel));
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

void MazeLevelSystem::FillWithCoins(const MazeModeLevelData& level) {
  // A size beyond the board's cells is a damaged row, and might ask for coins without end.
  if (level.CellData.empty() || level.LevelSize.x * level.LevelSize.y > static_cast<float>(level.CellData.size())) {
    return Log::Warning("The bonus level's size is more than its cells");
  }
  const Vec2 origin(level.CellData.front().xPos, level.CellData.front().yPos);
  for (int column = 0; column < level.LevelSize.x; ++column) {
    for (int row = 0; row < level.LevelSize.y; ++row) {
      Spawn(std::string(kElementFolder) + "Coin", {.position = origin + Vec2(column, row)});
      ++State().MaxCoinInBonusLevel;
    }
  }
}

}  // namespace LevelSystem::MazeMode
