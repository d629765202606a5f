#pragma once

#include <map>
#include <optional>

#include "platform/YandexAds.h"

namespace platform {

/// Serves test adverts in Yandex's place, on the main thread. The public members steer it and show what it was told.
class YandexAdsStandIn : public YandexAds, public std::enable_shared_from_this<YandexAdsStandIn> {
 public:
  float loadSeconds = 0.3f;
  bool noFill = false;
  bool failToShow = false;
  /// What each impression earns.
  double revenueUSD = 0.0025;
  /// Sent in place of the impression's JSON when set.
  std::optional<std::string> impressionData;
  /// How many loads each unit id has asked for.
  std::map<std::string, int> requests;

  void ShowDebugPanel() override;
  std::shared_ptr<YandexAdLoader> CreateLoader(FullScreenFormat format) override;
  std::shared_ptr<YandexBanner> CreateBanner(const std::string& adUnitId, YandexBannerSize size, int position) override;
  YandexBannerSize StickySize(int width) const override;
  int PixelsToDp(float pixels) const override;

  /// Counts a load request, and gives the reason if it is going to fail.
  std::optional<std::string> TakeRequest(const std::string& adUnitId);
  /// The JSON of an impression of that unit.
  std::string Impression(const std::string& adUnitId) const;
};

}  // namespace platform
