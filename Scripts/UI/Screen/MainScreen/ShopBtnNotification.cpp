/*
 * Decides at each showing whether the shop button carries its dot, from the coins, the two unlock
 * prices and a flag set by signal.
 */
#include "Scripts/UI/Screen/MainScreen/ShopBtnNotification.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Utils/Pattern/Observer.h"

namespace UI::Screen::MainScreen {

using Config::ConstSignalName;
using Utils::Pattern::Observer;

void ShopBtnNotification::OnCreate() {
  Observer::Instance().AddObserver(ConstSignalName::NotShowNotificationOnShopSignal,
                                   {this, &ShopBtnNotification::NotShowNotificationOnShop});
}

void ShopBtnNotification::OnShow() {
  const auto& user = Data::UserLocalData::Instance();
  // The cheaper unlock is enough: with prices of 320 and 350, 330 coins light the dot.
  const bool canAfford = user.CoinArchived >= std::min(user.ToiletGachaCostByCoin, user.LineGachaCostByCoin);
  // Nothing in this class clears the flag, so once set it keeps the dot off.
  shopNotification->SetActive(canAfford && !canNotGacha_);
}

void ShopBtnNotification::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::NotShowNotificationOnShopSignal,
                                      {this, &ShopBtnNotification::NotShowNotificationOnShop});
}

}  // namespace UI::Screen::MainScreen
