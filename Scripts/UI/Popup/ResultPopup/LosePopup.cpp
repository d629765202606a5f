/*
 * Runs the popup after a lost level, from which the player can replay, go home, open the shop or
 * skip the level for a rewarded advert. A skip counts the level as won. While the popup shows, two
 * listeners share the can-close topic: a false signal blocks the buttons, and a true one starts
 * the next level half a second later. A classic skip therefore hands over to the progress bar, and
 * the true signal that ends its animation moves the game on.
 */
#include "Scripts/UI/Popup/ResultPopup/LosePopup.h"

#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/UI/LevelEntry.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RewardedAd.h"

namespace UI::Popup::ResultPopup {

using namespace engine;
using Data::UserLocalData;
using Managers::Audio::AudioManager;
using Managers::Firebase::FirebaseLogManager;
using Signals::CanCloseResultPopupSignal;
using Utils::Pattern::Observer;

namespace {

constexpr const char* kCanCloseTopic = Config::ConstSignalName::CanCloseResultPopupSignal;

}  // namespace

void LosePopup::OnCreate() {
  ResultPopupBase::OnCreate();
  OnClick(replayBtn, &LosePopup::OnReplayBtn);
  OnClick(skipBtn, &LosePopup::OnSkipBtn);
  OnClick(homeBtn, &LosePopup::OnHomeBtn);
  OnClick(shopBtn, &LosePopup::OnShopBtn);
}

void LosePopup::OnShow() {
  ClearLevel();
  // Both listeners last only from OnShow to OnHide, so that a true signal meant for a win popup
  // can't start a level from here.
  Observer::Instance().AddObserver(kCanCloseTopic, {this, &LosePopup::CanClosePopupAction});
  Observer::Instance().AddObserver(kCanCloseTopic, {this, &LosePopup::ClosePopupAfterSkipLevel});
  canClosePopup = true;
  coinTxt->text = std::to_string(UserLocalData::Instance().CoinArchived);
  if (AudioManager::HasInstance()) AudioManager::Instance().PlaySFXByName(Config::ConstSfxName::LosePopup);

  ShowCharacters();
  ShowClassicExtras(!IsNewMode());
  if (!IsNewMode()) {
    // Sends no signal, since a true one would start the next level at once. A later skip animates
    // the bar onward from this value.
    progressOnResultPopup->ShowBarProgressInstanly();
    newModeButton->CheckIfUnlock();
  }
  ShowInterstitial();
}

void LosePopup::OnHide() {
  Observer::Instance().RemoveObserver(kCanCloseTopic, {this, &LosePopup::CanClosePopupAction});
  Observer::Instance().RemoveObserver(kCanCloseTopic, {this, &LosePopup::ClosePopupAfterSkipLevel});
}

void LosePopup::CanClosePopupAction(const CanCloseResultPopupSignal& signal) {
  if (!signal.canClose) canClosePopup = false;
}

void LosePopup::ClosePopupAfterSkipLevel(const CanCloseResultPopupSignal& signal) {
  if (signal.canClose) StartRoutine(MoveToNextLevel());
}

void LosePopup::OnReplayBtn() {
  if (!canClosePopup) return;
  FirebaseLogManager::Instance().LogPopuploseBtnReplayTap();
  LogLevelStart();
  // The level is rebuilt at once, while the popup still shows. Replay then waits a second before
  // it opens the in-game screen.
  LevelEntry::BuildLevel();
  StartRoutine(Replay());
}

void LosePopup::OnSkipBtn() {
  if (!canClosePopup) return;
  FirebaseLogManager::Instance().LogPopuploseBtnSkipTap();
  Utils::ShowRewardedAd(*this, "LosePopup", [this] { SkipLevelAction(); });
}

void LosePopup::OnHomeBtn() {
  if (!canClosePopup) return;
  FirebaseLogManager::Instance().LogPopuploseBtnBackTap();
  OpenHome();
}

void LosePopup::OnShopBtn() {
  if (canClosePopup) OpenShop();
}

void LosePopup::SkipLevelAction() {
  elementScale->StopAllCoroutines();
  auto& state = Data::CacheGameStateData::Instance();
  state.CurrentGameState = Data::GameState::Win;
  if (IsNewMode()) {
    Data::AddSaturating(UserLocalData::Instance().MaxLevelUnlockInNewMode, 1);
    Observer::Instance().Notify(kCanCloseTopic, CanCloseResultPopupSignal{.canClose = true});
    // Going home hides the popup, which ends the move that the signal has just started.
    GoHomeAfterLastNewModeLevel();
    return;
  }
  // The counters move first, because the bar's new value is worked out from them.
  AdvanceClassicLevel();
  // Without a reward the bar would hide itself and send no signal, so nothing would start the next
  // level. It is started directly instead.
  if (state.NextRewardItem) {
    progressOnResultPopup->ProgressOnEnable();
  } else {
    StartLevel();
  }
}

Routine LosePopup::Replay() {
  ShowInterstitial();
  co_await Seconds(1);
  LevelEntry::ShowInGameScreen();
}

Routine LosePopup::MoveToNextLevel() {
  co_await Seconds(0.5f);
  StartLevel();
}

}  // namespace UI::Popup::ResultPopup
