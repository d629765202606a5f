/*
 * Spawns a parking level's items from its row and leaves the parsed level and its monster ids in
 * the shared `State()`. `Regenerate` settles which level number is due, then hands over to the
 * base class for the rebuild.
 */
#include "Scripts/LevelSystem/ParkingMode/ParkingLevelSystem.h"

#include <algorithm>
#include <array>

#include "Scripts/Data/Levels.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Gameplay/BoardContext.h"

namespace LevelSystem::ParkingMode {

using namespace engine;
using namespace Gameplay;
using Data::UserLocalData;

namespace {

/// The table position of the board's middle.
constexpr Vec2 offsetPosition{4.5f, 9.5f};
constexpr std::array allMonsterIdList{"p_monster_blue", "p_monster_green", "p_monster_orange", "p_monster_purple",
                                      "p_monster_red"};

}  // namespace

void ParkingLevelSystem::Regenerate() {
  UserLocalData& user = UserLocalData::Instance();
  // This must come before the rebuild, which picks its row from the user record.
  if (user.MaxLevelUnlockInNewMode > user.HighestLevelCanUnlockInNewMode) {
    user.MaxLevelUnlockInNewMode = user.LoopToLevelInNewMode;
    Data::AddSaturating(user.LevelLoopCountInNewMode, 1);
  }
  BoardBuilder::Regenerate();
}

void ParkingLevelSystem::BuildLevel() {
  State().MonsterIdInCurrentLevelList.clear();
  State().CurrentParkingModeLevelData.reset();
  // With the old level dropped first, a row that fails to parse leaves none behind.
  const ParkingModeLevelData& level = State().CurrentParkingModeLevelData.emplace(Data::Levels::CurrentParkingRow());

  for (const TileItemData& item : level.tileItemData) {
    if (std::count(allMonsterIdList.begin(), allMonsterIdList.end(), item.Id) > 0) {
      // An id is listed once per item, so duplicates stay.
      State().MonsterIdInCurrentLevelList.push_back(item.Id);
    }
    // An item at (6, 10) spawns at (1.5, 0.5).
    Spawn(kItemFolder + item.Id, {.position = Vec2(item.Position) - offsetPosition, .rotation = item.Rotate});
  }
  Bus().Notify(Topic::CameraResizeSignal);

  const UserLocalData& user = UserLocalData::Instance();
  // The loop count keeps the tutorial from returning when the levels wrap round to 1.
  if (user.MaxLevelUnlockInNewMode == 1 && user.LevelLoopCountInNewMode == 0) {
    AddTutorial("Tutorial/Parking/TutorialLevel1InNewMode");
  }
}

}  // namespace LevelSystem::ParkingMode
