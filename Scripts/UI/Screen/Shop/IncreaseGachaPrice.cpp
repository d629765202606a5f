/*
 * Raises the coin price of a random unlock by how many have succeeded, with a separate price and
 * count for babies and houses.
 */
#include "Scripts/UI/Screen/Shop/IncreaseGachaPrice.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Utils/Pattern/Observer.h"

namespace UI::Screen::Shop {

namespace {

constexpr int kPriceAfterSecond = 320;
constexpr int kPriceAfterThird = 350;
constexpr int kLaterRise = 50;

// The first success changes nothing, the second sets 320 and the third 350; then come 400, 450 and
// so on. From the fourth on, each call adds to the price, so call it once per success.
void Raise(int& price, int successes) {
  if (successes <= 1) return;
  if (successes == 2) {
    price = kPriceAfterSecond;
  } else if (successes == 3) {
    price = kPriceAfterThird;
  } else {
    Data::AddSaturating(price, kLaterRise);
  }
  Utils::Pattern::Observer::Instance().Notify(Config::ConstSignalName::CoinAmountUpdateSignal);
}

}  // namespace

void IncreaseGachaPrice::ValidateBabyGachaPrice() {
  auto& user = Data::UserLocalData::Instance();
  Raise(user.ToiletGachaCostByCoin, user.ToiletSuccessGachaTime);
}

void IncreaseGachaPrice::ValidateHouseGachaPrice() {
  auto& user = Data::UserLocalData::Instance();
  Raise(user.LineGachaCostByCoin, user.LineSuccessGachaTime);
}

}  // namespace UI::Screen::Shop
