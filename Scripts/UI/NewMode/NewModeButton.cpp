/*
 * Sets up a button whose look and action follow one saved flag, `IsUnlockNewMode`. Unlocked, a tap
 * makes the new mode current, builds its level and opens the in-game screen; locked, it opens the
 * announcing popup. `CheckIfUnlock` can also bring up that popup by itself after a delay, and then
 * does the same set-up. The set-up must be repeated after every hiding, because `OnHide` clears
 * the click handlers.
 */
#include "Scripts/UI/NewMode/NewModeButton.h"

#include <algorithm>

#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/Levels.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/LevelEntry.h"

namespace UI::NewMode {

using namespace engine;
using namespace Data;

namespace {

constexpr int kAnnouncingLevels[] = {5, 25, 50};
constexpr float kAnnouncementDelay = 1.4f;

}  // namespace

void NewModeButton::CheckIfIsUnlockNewMode() {
  const bool unlocked = UserLocalData::Instance().IsUnlockNewMode;
  ToggleNewModeLevel(unlocked);
  lockObj->SetActive(!unlocked);
  ChangeImgColor(unlocked ? "#FFFFFF" : "#B7B7B7", *newModeBtn->Object().GetInChildren<Image>());
  // The action is chosen here and not at the tap, so a later change of the flag reaches the button
  // only at the next check.
  newModeBtn->onClick.Set("action", unlocked ? OnNewModeBtn : ShowNewModePopup);
  if (!unlocked) return;
  newModeLevelTxt->text = fmt::format("Level {}", GetNewModeLevel());
  elementShake->AddItemToShakeList(Object());
}

void NewModeButton::CheckIfUnlock() {
  const auto& user = UserLocalData::Instance();
  // Going back to an earlier level announces nothing. With the highest unlocked and the current
  // level both 25, the popup is scheduled; with 25 and 24 it is not.
  if (user.MaxLevelUnlock == user.CurrentLevel && std::ranges::count(kAnnouncingLevels, user.MaxLevelUnlock) > 0) {
    StartRoutine(AnnounceShortly());
  }
  CheckIfIsUnlockNewMode();
}

Routine NewModeButton::AnnounceShortly() {
  co_await Seconds(kAnnouncementDelay);
  ShowNewModePopup();
}

void NewModeButton::ToggleNewModeLevel(bool isOn) { newModeLevelTxt->Object().SetActive(isOn); }

int NewModeButton::GetNewModeLevel() { return Levels::NewModeDisplayLevel(); }

void NewModeButton::ChangeImgColor(std::string_view colorHex, Image& img) {
  // A text that can't be parsed leaves the image's colour as it was.
  img.color = Color::Parse(colorHex).value_or(img.color);
}

void NewModeButton::OnNewModeBtn() {
  auto& state = CacheGameStateData::Instance();
  auto& analytics = Managers::Firebase::FirebaseLogManager::Instance();
  // The game state tells where the tap came from, so it is read before the steps below start a new
  // level.
  switch (state.CurrentGameState) {
    case GameState::Lose:
      analytics.LogPopuploseBtnMode1Tap();
      break;
    case GameState::Win:
      analytics.LogPopupwinBtnMode1Tap();
      break;
    case GameState::OnPlay:
      analytics.LogHomeBtnMode1Tap();
      break;
  }
  state.IsDisableTutorial = false;
  analytics.LogLevelStartNewMode();
  // The mode must be current before the build is asked for, or the level would be built for the
  // old mode.
  LevelEntry::ChooseMode(CurrentGameplayMode::NewMode);
  LevelEntry::BuildLevel();
  LevelEntry::ShowInGameScreen();
}

void NewModeButton::ShowNewModePopup() {
  Managers::UIManager::Instance().OpenScreenByName(Config::ConstUIScreenName::NewModePopupName);
}

}  // namespace UI::NewMode
