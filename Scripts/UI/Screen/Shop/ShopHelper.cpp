/*
 * Adds to or takes from the saved coin balance through one saturating sum, then sends
 * CoinAmountUpdateSignal, so that observers read the new balance and not the old one.
 */
#include "Scripts/UI/Screen/Shop/ShopHelper.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Utils/Pattern/Observer.h"

namespace UI::Screen::Shop {

namespace {

void ChangeBalance(std::int64_t amount) {
  Data::AddSaturating(Data::UserLocalData::Instance().CoinArchived, amount);
  Utils::Pattern::Observer::Instance().Notify(Config::ConstSignalName::CoinAmountUpdateSignal);
}

}  // namespace

void ShopHelper::AddCoin(int amount) { ChangeBalance(amount); }

void ShopHelper::MinusCoin(float amount) { ChangeBalance(-static_cast<std::int64_t>(amount)); }

}  // namespace UI::Screen::Shop
