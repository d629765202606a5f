#pragma once

#include "Scripts/UI/Screen/Shop/ItemContainer/LimitedRewardType.h"

namespace UI::Popup {

/// Two different skins of one kind, of which the player may take one.
struct TwoOfferItem {
  LimitedRewardType OfferLimitedRewardType = LimitedRewardType::Toilet;
  int item1Id = 0;
  int item2Id = 0;
};

}  // namespace UI::Popup
