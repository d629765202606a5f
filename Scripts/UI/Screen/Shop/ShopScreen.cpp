/*
 * Ties the two skin tabs, the coin balance and the rewarded advert together. The shown tab
 * supplies the price and the pool, and the state of the gacha button follows from them. A draw
 * takes the coins first and then hands over to the tab, which clears CanGacha and sets it again
 * when its reveal ends. Spent coins come back as CoinAmountUpdateSignal, which refreshes the
 * counter, whereas an advert's coins are stored without a signal and then counted up on the
 * screen.
 */
#include "Scripts/UI/Screen/Shop/ShopScreen.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/Screen/Shop/ShopHelper.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RewardedAd.h"
#include "engine/tween/Tween.h"

namespace UI::Screen::Shop {

using namespace engine;
using Config::ConstSignalName;
using Config::ConstUIScreenName;
using Data::UserLocalData;
using Managers::Firebase::FirebaseLogManager;
using Utils::Pattern::Observer;

namespace {

constexpr float kCoinFlightSeconds = 1.5f;
constexpr float kCountUpSeconds = 1;
// Must stay longer than kCountUpSeconds, so that the closing refresh comes after the last step of
// the count.
constexpr float kUntilCountedSeconds = 1.1f;

// Relies on the container lying two levels below its area; moving it in the hierarchy would switch
// the wrong object.
SceneObject& AreaOf(const TabContainer::SkinContainer& tab) { return *tab.Object().Parent()->Parent(); }

}  // namespace

void ShopScreen::OnStart() {
  OnClick(babySkinBtn->Object().Get<Button>(), &ShopScreen::OnBabySkinBtn);
  OnClick(houseSkinBtn->Object().Get<Button>(), &ShopScreen::OnHouseSkinBtn);
  OnClick(backBtn, &ShopScreen::OnBackBtn);
  OnClick(gachaBtn, &ShopScreen::OnGachaBtn);
  OnClick(watchAdsBtn, &ShopScreen::OnWatchAdsToGetCoinBtn);
  Observer::Instance().AddObserver(ConstSignalName::CoinAmountUpdateSignal,
                                   {this, &ShopScreen::UpdateCoinAmountDirectly});
}

void ShopScreen::OnShow() {
  UpdateCoinAmountDirectly();
  // Hiding a tab stops its reveal before CanGacha is set again. Without this reset SwitchTab below
  // would return early, and the shop would stay blocked.
  CanGacha = true;
  coinFx->Object().SetActive(false);
  OnBabySkinBtn();
}

void ShopScreen::OnHide() {
  if (App().IsClosing() || babySkinContainer->HasSkinToDraw() || houseSkinContainer->HasSkinToDraw()) return;
  Observer::Instance().Notify(ConstSignalName::NotShowNotificationOnShopSignal);
}

bool ShopScreen::ValidataGachaBtn() {
  // A balance equal to the price is enough: 500 coins pay for a price of 500.
  const bool possible = UserLocalData::Instance().CoinArchived >= ShownTab().Price() && !ShownTab().IsPoolEmpty();
  gachaBtn->SetInteractable(possible);
  gachaNotification->SetActive(possible);
  return possible;
}

void ShopScreen::UpdateCoinAmountDirectly() {
  gachaCostTxt->text = std::to_string(ShownTab().Price());
  ValidataGachaBtn();
  userCoinAmountTxt->text = std::to_string(UserLocalData::Instance().CoinArchived);
}

void ShopScreen::SwitchTab(bool toBabies) {
  if (!CanGacha) return;
  // Set before the areas are switched, because a tab that is shown validates the button through
  // ShownTab().
  isOnBabySkinTab = toBabies;
  gachaCostTxt->text = std::to_string(ShownTab().Price());
  if (toBabies) {
    FirebaseLogManager::Instance().LogShopBtnSkinTap();
  } else {
    FirebaseLogManager::Instance().LogShopBtnHouseTap();
  }
  AreaOf(*babySkinContainer).SetActive(toBabies);
  AreaOf(*houseSkinContainer).SetActive(!toBabies);
  (toBabies ? babySkinBtn : houseSkinBtn)->TabIsOpenBtn();
  (toBabies ? houseSkinBtn : babySkinBtn)->TabIsCloseBtn();
  ValidataGachaBtn();
}

void ShopScreen::OnGachaBtn() {
  // Checked anew at the click, since DoGacha needs a pool that is not empty.
  if (!ValidataGachaBtn() || !CanGacha) return;
  // Read once, before DoGacha counts the unlock and raises the price, so that the charge and the
  // log agree.
  const int price = ShownTab().Price();
  FirebaseLogManager::Instance().LogShopBtnRandomTap();
  ShopHelper::MinusCoin(static_cast<float>(price));
  FirebaseLogManager::Instance().LogSpendVirtualCurrency("coin", price, "gacha_in_shop");
  ShownTab().DoGacha();
}

void ShopScreen::OnWatchAdsToGetCoinBtn() {
  FirebaseLogManager::Instance().LogShopBtnAddcoinTap();
  Utils::ShowRewardedAd(*this, "OnWatchAdsToGetCoinBtn", [this] { WatchAdsSucceedAction(); });
}

void ShopScreen::WatchAdsSucceedAction() {
  auto& user = UserLocalData::Instance();
  const int reward = miscParam.coinRecivedByWatchAds;
  const int before = user.CoinArchived;
  FirebaseLogManager::Instance().LogEarnVirtualCurrency("coin", reward, "watch_ads_button_in_shop");
  // With 100 coins and a reward of 50, the balance is 150 at once, while the counter still shows
  // 100 until the coins have flown.
  Data::AddSaturating(user.CoinArchived, reward);
  Data::AddSaturating(user.TotalCoinEarned, reward);
  StartRoutine(CountCoinsUp(before, user.CoinArchived));
}

Routine ShopScreen::CountCoinsUp(int from, int to) {
  // Shown anew, so that the coins scatter before they fly to the counter.
  coinFx->Object().SetActive(false);
  coinFx->Object().SetActive(true);
  coinFx->Play();
  co_await Seconds(kCoinFlightSeconds);
  // Only the gain is tweened, which keeps the float small and a large balance exact. From 100, a
  // gain of 24.7 shows as 124.
  TweenValue(Object(), 0, static_cast<float>(to - from), kCountUpSeconds, [this, from, to](float gained) {
    // The count outlives a hiding, and must not cover a balance that has changed since.
    if (UserLocalData::Instance().CoinArchived != to) return;
    userCoinAmountTxt->text = std::to_string(from + static_cast<std::int64_t>(gained));
  });
  co_await Seconds(kUntilCountedSeconds);
  // Also brings the gacha button up to date, which the silent change of the balance did not.
  UpdateCoinAmountDirectly();
}

void ShopScreen::OnBackBtn() {
  if (!CanGacha) return;
  auto& screens = Managers::UIManager::Instance();
  // What lies beneath decides the way out: a level is sent ReGenerateLevelSignal before the shop
  // closes, a win or lose popup is simply uncovered, and anything else leads to the home screen.
  const auto under = screens.GetUnderOverlayScreenName();
  if (under == ConstUIScreenName::InGameScreenName) {
    Observer::Instance().Notify(ConstSignalName::ReGenerateLevelSignal);
    screens.CloseCurrentScreen();
  } else if (under == ConstUIScreenName::WinPopupName || under == ConstUIScreenName::LosePopupName) {
    screens.CloseCurrentScreen();
  } else {
    screens.OpenScreen(ConstUIScreenName::HomeScreenName, true);
  }
}

}  // namespace UI::Screen::Shop
