#pragma once

#include "Scripts/Utils/Pattern/Singleton.h"

namespace UI::Screen::Shop {

/// Raises the price of a tab's random unlock. Call it after a success has been counted.
class IncreaseGachaPrice : public Utils::Pattern::Singleton<IncreaseGachaPrice> {
 public:
  void ValidateBabyGachaPrice();
  void ValidateHouseGachaPrice();
};

}  // namespace UI::Screen::Shop
