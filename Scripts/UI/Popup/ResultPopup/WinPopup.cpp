/*
 * Runs the popup after a won level. Showing it credits the coins and advances the counters at
 * once, so the animations only catch up with stored values. Next and home report the win and
 * leave; the advert button first adds the extra coins, plays their animation and then goes on.
 * Buttons work only while no way out has been taken and no can-close signal blocks them.
 */
#include "Scripts/UI/Popup/ResultPopup/WinPopup.h"

#include <algorithm>

#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/Managers/VibrationManager.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RewardedAd.h"
#include "engine/tween/Tween.h"

namespace UI::Popup::ResultPopup {

using namespace engine;
using Config::ConstSfxName;
using Config::ConstSignalName;
using Data::AddSaturating;
using Data::CacheGameStateData;
using Data::UserLocalData;
using Managers::Audio::AudioManager;
using Managers::Firebase::FirebaseLogManager;
using Utils::Pattern::Observer;

namespace {

constexpr int kVibrationMilliseconds = 100;
// ShowMultipliedReward waits for this time too, which keeps its next step in line with the end of
// the count.
constexpr float kCountSeconds = 1;
constexpr float kCoinFlightSeconds = 1.5f;
/// On reaching this level the player is taken to the level screen, to be shown round it.
constexpr int kLevelScreenTourLevel = 11;
constexpr const char* kPlainSource = "normal_earn_in_win_popup";

/// Tweens the share and not the number, which a float can't hold exactly once it is large.
Tween CountText(Text& text, const char* prefix, int from, int to) {
  // The difference is taken in double, so it can't overflow an int. From 500 to 560, a share of
  // 0.5 shows 530, and a share of 1 ends exactly on the target.
  return TweenValue(text.Object(), 0, 1, kCountSeconds, [&text, prefix, from, to](float share) {
    text.text = prefix + std::to_string(static_cast<int>(from + (static_cast<double>(to) - from) * share));
  });
}

}  // namespace

void WinPopup::OnCreate() {
  ResultPopupBase::OnCreate();
  OnClick(nextBtn, &WinPopup::OnNextBtn);
  OnClick(homeBtn, &WinPopup::OnHomeBtn);
  OnClick(shopBtn, &WinPopup::OnShopBtn);
  OnClick(watchAdsBtn, &WinPopup::OnWatchAdsBtn);
}

void WinPopup::OnShow() {
  ClearLevel();
  ShowCharacters();
  mazeSkeleton->SetSkin(std::to_string(Data::Skins::Current(LimitedRewardType::Toilet)));
  // Asked before AdvanceLevel, so the level lists are compared with the counter as it stood during
  // the level just won.
  if (AllowsInterstitial()) ShowInterstitial();
  ShowClassicExtras(!IsNewMode());

  // The listener and the flag have to be in place before AdvanceLevel, which starts the bar's
  // animation. Set later, they would miss its blocking signal or undo it.
  Observer::Instance().AddObserver(ConstSignalName::CanCloseResultPopupSignal, {this, &WinPopup::CanClosePopupAction});
  canClosePopup = true;
  canNextLevel = true;
  coinFx->Object().SetActive(false);

  Managers::VibrationManager::Instance().Vibrating(kVibrationMilliseconds);
  if (AudioManager::HasInstance()) AudioManager::Instance().PlaySFXByName(ConstSfxName::WinPopup);
  CreditCoins();
  AdvanceLevel();
}

void WinPopup::OnHide() {
  Observer::Instance().RemoveObserver(ConstSignalName::CanCloseResultPopupSignal,
                                      {this, &WinPopup::CanClosePopupAction});
  if (AudioManager::HasInstance()) AudioManager::Instance().StopSFXByName(ConstSfxName::WinPopup);
}

bool WinPopup::AllowsInterstitial() const {
  const auto& state = CacheGameStateData::Instance();
  const auto& user = UserLocalData::Instance();
  if (IsNewMode()) {
    return std::ranges::count(state.NotShowAdsAndOfferOnThisLevelInNewMode, user.MaxLevelUnlockInNewMode) == 0;
  }
  return user.MaxLevelUnlock != miscParam.levelFireRatePopup &&
         std::ranges::count(state.NotShowAdsAndOfferOnThisLevelInClassicMode, user.MaxLevelUnlock) == 0;
}

void WinPopup::CreditCoins() {
  int& balance = UserLocalData::Instance().CoinArchived;
  plusCoinValue = miscParam.coinPlusPerWin + CacheGameStateData::Instance().CacheArchivedCoin;
  // The multiplied value is the whole reward, not an extra. With 50 per win, 10 collected and a
  // factor of 3, the win pays 60, the advert makes it 180 and the offer reads +120.
  plusCoinValueWithWatchAds = miscParam.coinMultipleOnWatchAdsPerWin * plusCoinValue;
  userCoinBeforeWin = balance;
  plusCoinTxt->text = "+" + std::to_string(plusCoinValue);
  rewardCoinTxt->text = "+" + std::to_string(plusCoinValueWithWatchAds - plusCoinValue);
  userCoinTxt->text = std::to_string(balance);
  StartRoutine(CountUpBalance());
  // The stored balance is raised at once, while the text still shows the old one. Leaving before
  // the count has run loses no coins.
  AddSaturating(balance, plusCoinValue);
}

void WinPopup::AdvanceLevel() {
  if (IsNewMode()) {
    AddSaturating(UserLocalData::Instance().MaxLevelUnlockInNewMode, 1);
    return;
  }
  AdvanceClassicLevel();
  progressOnResultPopup->ProgressOnEnable();
  newModeButton->CheckIfUnlock();
}

void WinPopup::OnNextBtn() {
  if (!ButtonsAreFree()) return;
  FirebaseLogManager::Instance().LogPopupwinBtnNextTap();
  // The coins are in the balance already; this adds them only to the lifetime total and the
  // analytics.
  Complete(plusCoinValue, kPlainSource);
  Leave(true);
}

void WinPopup::OnHomeBtn() {
  if (!ButtonsAreFree()) return;
  FirebaseLogManager::Instance().LogPopupwinBtnBackTap();
  Complete(plusCoinValue, kPlainSource);
  Leave(false);
}

void WinPopup::OnShopBtn() {
  // Doesn't call Complete, so the popup's buttons still work after a visit to the shop.
  if (ButtonsAreFree()) OpenShop();
}

void WinPopup::OnWatchAdsBtn() {
  if (!ButtonsAreFree()) return;
  FirebaseLogManager::Instance().LogPopupwinBtnXcoinTap();
  // The buttons are locked only when the reward arrives, so an advert that doesn't pay leaves the
  // other ways out open.
  Utils::ShowRewardedAd(*this, "WinPopup", [this] { SucceedWatchAds(); });
}

void WinPopup::SucceedWatchAds() {
  elementScale->StopAllCoroutines();
  // The plain reward was credited on showing, so only the difference is added: 120 of the 180 in
  // the example above. Complete below reports the full amount.
  AddSaturating(UserLocalData::Instance().CoinArchived, plusCoinValueWithWatchAds - plusCoinValue);
  Complete(plusCoinValueWithWatchAds, "watched_ads_in_win_popup");
  StartRoutine(ShowMultipliedReward());
}

void WinPopup::Complete(int coins, const char* source) {
  canNextLevel = false;
  AddSaturating(UserLocalData::Instance().TotalCoinEarned, coins);
  auto& analytics = FirebaseLogManager::Instance();
  if (IsNewMode()) {
    analytics.LogLevelCompletedNewMode();
  } else {
    analytics.LogLevelCompleted();
  }
  analytics.LogEarnVirtualCurrency("coin", coins, source);
}

void WinPopup::Leave(bool goingOn) {
  // Comes before the choice of button, so next and home both lead to the level screen. The counter
  // has already advanced: winning level 10 for the first time makes it 11.
  if (!IsNewMode() && UserLocalData::Instance().CurrentLevel == kLevelScreenTourLevel) {
    Managers::UIManager::Instance().OpenScreen(Config::ConstUIScreenName::LevelScreenName, true);
  } else if (!goingOn) {
    OpenHome();
  } else {
    LogLevelStart();
    if (IsNewMode() && GoHomeAfterLastNewModeLevel()) return;
    StartLevel();
  }
}

Routine WinPopup::CountUpBalance() {
  co_await Seconds(1.5f);
  PlayCoinFx();
  co_await Seconds(kCoinFlightSeconds);
  CountBalanceUpBy(plusCoinValue);
}

Routine WinPopup::ShowMultipliedReward() {
  CountText(*plusCoinTxt, "+", plusCoinValue, plusCoinValueWithWatchAds).OnComplete([this] { PlayCoinFx(); });
  // The count takes 1 second and the coins fly for 1.5, so the balance starts to rise at 2.5. That
  // count also lasts a second, which leaves one more before the popup leaves at 4.5.
  co_await Seconds(kCountSeconds + kCoinFlightSeconds);
  CountBalanceUpBy(plusCoinValueWithWatchAds);
  co_await Seconds(2);
  Leave(true);
}

void WinPopup::PlayCoinFx() {
  // Shown afresh, so that a second burst also scatters before it flies to the balance.
  coinFx->Object().SetActive(false);
  coinFx->Object().SetActive(true);
  coinFx->Play();
}

void WinPopup::CountBalanceUpBy(int coins) {
  // Counts from the balance before the win, even after an advert. The copy saturates as the stored
  // balance does, so the text ends on the same number.
  int balance = userCoinBeforeWin;
  AddSaturating(balance, coins);
  CountText(*userCoinTxt, "", userCoinBeforeWin, balance);
}

}  // namespace UI::Popup::ResultPopup
