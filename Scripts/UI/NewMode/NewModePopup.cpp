/*
 * Connects the popup's two buttons. One just closes it; the other leads through `WatchAds` to
 * `GoToNewMode`, which unlocks the mode, makes it current, closes the popup and starts the level.
 */
#include "Scripts/UI/NewMode/NewModePopup.h"

#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/LevelEntry.h"

namespace UI::NewMode {

using namespace Config;
using namespace Managers;

void NewModePopup::OnShow() { Audio::AudioManager::Instance().PlaySFXByName(ConstSfxName::UnlockSkinPopup); }

void NewModePopup::OnStart() {
  OnClick(directToNewModeBtn, &NewModePopup::WatchAds);
  OnClick(noBtn, &NewModePopup::OnNoBtn);
}

void NewModePopup::GoToNewMode() {
  // `NewModeButton` reads this flag, so its next check gives it the unlocked look and action.
  Data::UserLocalData::Instance().IsUnlockNewMode = true;
  // The mode is chosen before `BuildLevel`, which builds for whatever mode is current.
  LevelEntry::ChooseMode(Data::CurrentGameplayMode::NewMode);
  UIManager::Instance().ClosePopupByName(ConstUIScreenName::NewModePopupName);
  Firebase::FirebaseLogManager::Instance().LogLevelStartNewMode();
  LevelEntry::BuildLevel();
  LevelEntry::ShowInGameScreen();
}

void NewModePopup::OnNoBtn() { UIManager::Instance().ClosePopupByName(ConstUIScreenName::NewModePopupName); }

}  // namespace UI::NewMode
