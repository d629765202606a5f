/*
 * Gives the ways into a level their common steps as separate functions. A caller chooses the mode
 * first, then asks for the level, then opens the screen, since the build relies on the mode and
 * level system that are current at that moment.
 */
#include "Scripts/UI/LevelEntry.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/LevelSystem/MazeMode/MazeLevelSystem.h"
#include "Scripts/LevelSystem/ParkingMode/ParkingLevelSystem.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/Utils/Pattern/Observer.h"

namespace UI::LevelEntry {

void ChooseMode(Data::CurrentGameplayMode mode) {
  auto& state = Data::CacheGameStateData::Instance();
  state.CurrentGameplayMode = mode;
  // Asks the state, so the new mode has to be stored before this.
  if (state.IsNewMode()) {
    state.ChangeLevelSystem(LevelSystem::ParkingMode::ParkingLevelSystem::Instance());
  } else {
    state.ChangeLevelSystem(LevelSystem::MazeMode::MazeLevelSystem::Instance());
  }
}

// Only sends the signal; the listeners do the building.
void BuildLevel() { Utils::Pattern::Observer::Instance().Notify(Config::ConstSignalName::ReGenerateLevelSignal); }

void ShowInGameScreen() {
  Managers::UIManager::Instance().OpenScreen(Config::ConstUIScreenName::InGameScreenName, true);
}

}  // namespace UI::LevelEntry
