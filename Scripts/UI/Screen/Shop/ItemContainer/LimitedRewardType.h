#pragma once

namespace UI::Screen::Shop::ItemContainer {

/// Which list a skin belongs to: `Toilet` is the babies and `LineColor` the houses. The user record saves the number.
enum class LimitedRewardType { Toilet = 0, LineColor = 1 };

}  // namespace UI::Screen::Shop::ItemContainer

using UI::Screen::Shop::ItemContainer::LimitedRewardType;
