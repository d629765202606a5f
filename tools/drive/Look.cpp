/*
 * Collects the game's state for the driver's look command: screens, advert, outcome, the player's
 * record and the pieces on the board. DescribeGame writes into the caller's JSON object and leaves
 * the board to DescribeBoard. Both only read the game.
 */
#include "tools/drive/Look.h"

#include <cmath>

#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/LevelSystem/BoardBuilder.h"
#include "Scripts/LevelSystem/Maze/MazeCell.h"
#include "Scripts/Managers/UIManager.h"
#include "platform/AdvertOnScreen.h"

namespace drive {

using engine::Json;

namespace {

// Gives an empty array when there is no level or it isn't a BoardBuilder. Empty references, hidden
// objects and maze cells are left out. Positions keep four decimals: 0.1f would otherwise print as
// 0.10000000149.
Json DescribeBoard() {
  // Without the digits that a float gains on becoming a double.
  const auto tidy = [](float value) { return std::round(value * 1e4) / 1e4; };
  Json board = Json::array();
  const auto* level = dynamic_cast<const LevelSystem::BoardBuilder*>(Data::CacheGameStateData::Instance().LevelSystem);
  if (!level) return board;
  for (const auto& object : level->LevelGameObjects()) {
    if (!object || !object->IsShown() || object->Get<LevelSystem::Maze::MazeCell>()) continue;
    board.push_back({{"name", object->name}, {"x", tidy(object->Position().x)}, {"y", tidy(object->Position().y)}});
  }
  return board;
}

}  // namespace

void DescribeGame(Json& answer) {
  // These defaults stand when there is no UIManager yet, so both keys are present either way.
  answer["screen"] = nullptr;
  answer["shown"] = Json::array();
  if (Managers::UIManager::HasInstance()) {
    const auto& screens = Managers::UIManager::Instance();
    if (screens.HasCurrentScreen()) answer["screen"] = screens.GetCurrentScreenName();
    for (const auto& screen : screens.uiList) {
      if (screen->IsShown()) answer["shown"].push_back(screen->name);
    }
  }

  const auto advert = platform::AdvertOnScreen::Format();
  answer["advert"] = advert ? Json(*advert) : Json();

  // Indexed by the value of GameState, so the names must stay in the order of that enum, with one
  // for each state.
  constexpr const char* kStateNames[] = {"OnPlay", "Lose", "Win"};
  answer["state"] = kStateNames[static_cast<int>(Data::CacheGameStateData::Instance().CurrentGameState)];
  answer["user"] = engine::ParseJson(Data::UserLocalData::Instance().ToJson());

  answer["board"] = DescribeBoard();
}

}  // namespace drive
