#pragma once

namespace Config {

/// The tuning numbers of drawing, walking and coin rewards. Lengths are board units.
struct MiscParam {
  /// The packaged values, read once a run. The defaults below hold where the asset is silent or damaged.
  static const MiscParam& Asset();

  float lineWidth = 0.075f;
  /// A touch adds a point to the line only this far or farther from the last one.
  float MaxRangeToAddLine = 0.05f;
  /// A walker turns round only for a step this wide or wider.
  float MinRangeToFlipAnim = 0.05f;
  int coinPlusPerCoinElement = 10;
  int coinPlusPerWin = 50;
  int coinMultipleOnWatchAdsPerWin = 4;
  /// Seconds that a monster takes for its whole line.
  float TimeMoveToTarget = 1.5f;
  int priceAdsPerItem = 2;
  /// Paid by the shop's advert button.
  int coinRecivedByWatchAds = 200;
  /// The classic level whose win opens the rate-us popup.
  int levelFireRatePopup = 6;
};

}  // namespace Config
