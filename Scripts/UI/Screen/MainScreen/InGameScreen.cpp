/*
 * Drives the controls over a running level, the clock of a bonus level and the offer of two skins.
 * `ReGenerateLevelSignal` refreshes the captions, frees the buttons and winds the bonus clock
 * back; showing the screen or replaying the level can then start that clock. A level is won here
 * when the clock runs out or a skip advert has been watched, and both go through `WinLevel`, whose
 * signal locks the buttons until the level is next regenerated. The skin offer waits on a flag,
 * which is used up by the first showing that is free to look for a pair.
 */
#include "Scripts/UI/Screen/MainScreen/InGameScreen.h"

#include <algorithm>

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/Levels.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Firebase/FirebaseKeys.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/LevelEntry.h"
#include "Scripts/UI/Popup/OfferNormalSkinPopup.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RandomUtil.h"
#include "Scripts/Utils/RewardedAd.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"

namespace UI::Screen::MainScreen {

using namespace engine;
using namespace Config;
using namespace Data;
using Managers::UIManager;
using Managers::Firebase::FirebaseKeys;
using Managers::Firebase::FirebaseLogManager;
using Utils::RandomUtil;
using Utils::Pattern::Observer;
using ZIRK::AD_TYPE;
using ZIRK::AdBridge;

namespace {

constexpr int kLastLevelWithoutShop = 5;
constexpr float kBannerSeconds = 2.5f;

// The state is set before the signal goes out, so that observers of `GameDoneSignal` already read
// `Win`.
void WinLevel() {
  CacheGameStateData::Instance().CurrentGameState = GameState::Win;
  Observer::Instance().Notify(ConstSignalName::GameDoneSignal);
}

/// Goes by the player's highest level, whichever is being played.
bool MustNotInterrupt() {
  const auto& state = CacheGameStateData::Instance();
  const auto& user = UserLocalData::Instance();
  return state.IsNewMode()
             ? std::ranges::count(state.NotShowAdsAndOfferOnThisLevelInNewMode, user.MaxLevelUnlockInNewMode) > 0
             : std::ranges::count(state.NotShowAdsAndOfferOnThisLevelInClassicMode, user.MaxLevelUnlock) > 0;
}

}  // namespace

void InGameScreen::OnCreate() {
  UIBase::OnCreate();
  OnClick(replayBtn, &InGameScreen::OnReplayBtn);
  OnClick(skipBtn, &InGameScreen::OnSkipBtn);
  OnClick(homeBtn, &InGameScreen::OnHomeBtn);
  OnClick(shopBtn, &InGameScreen::OnShopBtn);
  UpdateLevelTxt();
  auto& bus = Observer::Instance();
  bus.AddObserver(ConstSignalName::ReGenerateLevelSignal, {this, &InGameScreen::UpdateLevelTxt});
  bus.AddObserver(ConstSignalName::ReGenerateLevelSignal, {this, &InGameScreen::ActiveBonusNotiOnEnable});
  bus.AddObserver(ConstSignalName::GameDoneSignal, {this, &InGameScreen::DisableButtonOnGameDone});
  bus.AddObserver(ConstSignalName::OpenOfferItemPopupFromHomeSignal,
                  {this, &InGameScreen::SetOpenOfferItemPopupSignal});
  // The flag starts set for a player past level 1, so the first showing can make an offer without
  // the home screen's signal.
  isOpenOfferItemPopup_ = UserLocalData::Instance().MaxLevelUnlock > 1;
}

void InGameScreen::OnDestroy() {
  auto& bus = Observer::Instance();
  bus.RemoveObserver(ConstSignalName::ReGenerateLevelSignal, {this, &InGameScreen::UpdateLevelTxt});
  bus.RemoveObserver(ConstSignalName::ReGenerateLevelSignal, {this, &InGameScreen::ActiveBonusNotiOnEnable});
  bus.RemoveObserver(ConstSignalName::GameDoneSignal, {this, &InGameScreen::DisableButtonOnGameDone});
  bus.RemoveObserver(ConstSignalName::OpenOfferItemPopupFromHomeSignal,
                     {this, &InGameScreen::SetOpenOfferItemPopupSignal});
}

void InGameScreen::OnShow() {
  if (FirebaseKeys::collap_2_ad_on_off().BooleanValue()) AdBridge::Instant().ShowAd(AD_TYPE::Collapse, 0);
  ActiveBonusNotiOnEnable();
  // Returning here leaves the offer flag set, so the offer is put off to a later showing and not
  // lost.
  if (MustNotInterrupt()) return;
  if (showBonusNoti_) {
    BonusLevelShowAction();
  } else {
    CheckIfOpenOfferItemPopup();
  }
}

void InGameScreen::UpdateLevelTxt() {
  const auto& user = UserLocalData::Instance();
  shopBtnContainer->SetActive(user.MaxLevelUnlock > kLastLevelWithoutShop);
  // A regenerated level accepts the buttons again; without this they would stay dead after the
  // first win.
  isGameDone_ = false;
  const bool newMode = CacheGameStateData::Instance().IsNewMode();
  levelTxt->text = fmt::format("Level   {}", newMode ? Levels::NewModeDisplayLevel() : user.CurrentLevel);
}

void InGameScreen::ActiveBonusNotiOnEnable() {
  levelBonusTimeLeft_ = kBonusSeconds;
  ShowTimeLeft();
  // Stopping this one handle ends whichever part is running, because the countdown is awaited
  // inside the banner's routine.
  countDownLevelBonusCoroutine_.Stop();
  // Nothing else would take away the banner of the routine just stopped.
  bonusNotiTransition->Object().SetActive(false);

  const auto& state = CacheGameStateData::Instance();
  showBonusNoti_ = !state.IsNewMode() && state.CurrentMazeModeLevelData && state.CurrentMazeModeLevelData->Bonus;
  if (!showBonusNoti_) countDownObj->SetActive(false);
}

// Expects `ActiveBonusNotiOnEnable` to have run first, since that stops the former clock and sets
// the time back to 30.
void InGameScreen::BonusLevelShowAction() {
  countDownLevelBonusCoroutine_ = StartRoutine(StartCountDownBonusLevel());
  countDownObj->SetActive(true);
}

Routine InGameScreen::StartCountDownBonusLevel() {
  bonusNotiTransition->Object().SetActive(true);
  co_await Seconds(kBannerSeconds);
  bonusNotiTransition->ShowOutroAnimAndHide();
  co_await CountDown();
}

// The second is taken off before the wait, so 29 shows at once and 0 appears after 29 seconds; one
// last wait makes up the full 30 before the win. With the banner's 2.5 seconds, a bonus level
// lasts 32.5.
Routine InGameScreen::CountDown() {
  while (levelBonusTimeLeft_ > 0) {
    --levelBonusTimeLeft_;
    ShowTimeLeft();
    co_await Seconds(1);
  }
  WinLevel();
}

void InGameScreen::ShowTimeLeft() { countDownTxt->text = fmt::format("00:{:02}", levelBonusTimeLeft_); }

void InGameScreen::CheckIfOpenOfferItemPopup() {
  // The flag is cleared even if no pair is found, so the search is not repeated until the signal
  // sets it again.
  if (!std::exchange(isOpenOfferItemPopup_, false)) return;
  const auto babies = GetBabySkinCanRandom();
  const auto houses = GetHouseSkinCanRandom();
  if (!babies && !houses) return;
  // Chance decides only when both kinds have a pair; otherwise the kind that has one is taken.
  const bool offerBabies = babies && (!houses || RandomUtil::NextBoolean());

  auto& screens = UIManager::Instance();
  const Ref popup = screens.GetScreen(ConstUIScreenName::OfferNormalSkinPopupName).Get<Popup::OfferNormalSkinPopup>();
  popup->OfferItems = offerBabies ? *babies : *houses;
  screens.OpenScreen(ConstUIScreenName::OfferNormalSkinPopupName, false);
}

std::optional<Popup::TwoOfferItem> InGameScreen::DrawOffer(LimitedRewardType kind, std::vector<int>& candidates) const {
  auto& state = CacheGameStateData::Instance();
  candidates.clear();
  for (const ShopItem& item : shopItemParamList.Items(kind)) {
    const auto isThisItem = [&](const ShopItem* other) { return other->ItemId == item.ItemId; };
    if (!Skins::IsOwned(kind, item.ItemId) && std::ranges::none_of(state.LimitedSkins(kind), isThisItem) &&
        std::ranges::none_of(state.RewardSkins(kind), isThisItem)) {
      candidates.push_back(item.ItemId);
    }
  }
  if (candidates.size() < 2) return std::nullopt;
  const int first = RandomUtil::GetRandomValueInList(candidates);
  // With candidates 3, 7 and 9 and a first draw of 7, the second draw is made from 3 and 9, so the
  // two differ. A single candidate could not give a pair, hence the limit above.
  std::erase(candidates, first);
  return Popup::TwoOfferItem{kind, first, RandomUtil::GetRandomValueInList(candidates)};
}

void InGameScreen::OnReplayBtn() {
  if (isGameDone_) return;
  auto& analytics = FirebaseLogManager::Instance();
  analytics.LogGameplayBtnReplayTap();
  if (CacheGameStateData::Instance().IsNewMode()) {
    analytics.LogLevelStartNewMode();
  } else {
    analytics.LogLevelStart();
  }
  // Building stops the clock, so it comes first.
  LevelEntry::BuildLevel();
  // A replay does not open the screen anew, so the clock is started here and not by `OnShow`.
  if (showBonusNoti_) BonusLevelShowAction();
}

void InGameScreen::OnSkipBtn() {
  if (isGameDone_) return;
  FirebaseLogManager::Instance().LogGameplayBtnSkipTap();
  Utils::ShowRewardedAd(*this, "OnWatchAdsToGetCoinBtn", [this] { SkipAction(); });
}

void InGameScreen::SkipAction() { WinLevel(); }

void InGameScreen::OnHomeBtn() {
  if (isGameDone_) return;
  FirebaseLogManager::Instance().LogGameplayBtnBackTap();
  AdBridge::Instant().ShowAd(AD_TYPE::Inter, 0);
  auto& state = CacheGameStateData::Instance();
  state.IsDisableTutorial = true;
  state.LevelSystem->ClearLevel();
  UIManager::Instance().OpenScreen(ConstUIScreenName::HomeScreenName, true);
}

void InGameScreen::OnShopBtn() {
  if (isGameDone_) return;
  FirebaseLogManager::Instance().LogGameplayBtnShopTap();
  // Building also stops a bonus clock, which could otherwise win the level behind the shop.
  LevelEntry::BuildLevel();
  UIManager::Instance().OpenScreen(ConstUIScreenName::ShopScreenName, false);
}

}  // namespace UI::Screen::MainScreen
