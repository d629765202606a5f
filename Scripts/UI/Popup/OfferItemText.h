#pragma once

#include <string>

#include "Scripts/Data/Skins.h"

namespace UI::Popup {

/// How analytics names an offered skin, such as "LineColor_7".
inline std::string OfferItemText(LimitedRewardType kind, int itemId) {
  return std::string(Data::Skins::KindName(kind)) + "_" + std::to_string(itemId);
}

}  // namespace UI::Popup
