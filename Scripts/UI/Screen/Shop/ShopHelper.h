#pragma once

namespace UI::Screen::Shop {

/// Changes the coin balance and announces it.
struct ShopHelper {
  static void AddCoin(int amount);
  /// Only whole coins are taken.
  static void MinusCoin(float amount);
};

}  // namespace UI::Screen::Shop
