/*
 * Answers the board's common questions about sound and the kind of level, and carries out its
 * shared effects, up to ending the level.
 */
#include "Scripts/Gameplay/BoardContext.h"

#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/VibrationManager.h"

namespace Gameplay {

bool IsSoundOn() { return !Data::UserLocalData::Instance().SettingData.IsSoundNotActive; }

void PlayIfSoundOn(engine::AudioSource& source) {
  if (IsSoundOn()) source.Play();
}

void PlayWinSound() {
  if (IsSoundOn()) Sounds().PlayRandomSound(Sfx::SFXWin, Sfx::SFXWin2);
}

void Vibrate(int milliseconds) { Managers::VibrationManager::Instance().Vibrating(milliseconds); }

bool IsBonusLevel() {
  const auto& maze = State().CurrentMazeModeLevelData;
  return !State().IsNewMode() && maze && maze->Bonus;
}

void EndLevel(GameState outcome) {
  // The outcome is set before the signal, because observers such as `Player::GameDoneAction` read
  // it through `IsLost`.
  State().CurrentGameState = outcome;
  Bus().Notify(Topic::GameDoneSignal);
}

}  // namespace Gameplay
