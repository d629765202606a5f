#pragma once

#include "platform/YandexAds.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"

namespace ZIRK {

/// Yandex's banner. Like AdMob's it loads from the start and is seen while its show flag is set, but every load makes
/// a new banner of the screen's width, and the banner it replaces is destroyed so that nothing is left on the screen.
class AdUnitModuleBanner_Yandex : public AdUnitModule {
 public:
  /// Yandex numbers its places by the same numbers as the settings.
  static int ConvertBannerPosition(BannerPosition position) { return static_cast<int>(position); }

  AdUnitModule& Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) override;
  void Load(int id) override;
  /// True from the first load on, whether or not an advert has come.
  bool IsLoaded(int id) const override;
  bool Show(int id, AdStateCallback callback, AdPlacement placement) override;
  void Hide(int id) override;

 private:
  using Banner = std::shared_ptr<platform::YandexBanner>;

  /// The unit id whose latest banner this is, or nothing.
  std::optional<std::string> getIDbySender(const platform::YandexBanner* banner) const;
  void Listen(const Banner& banner);
  void OnAdLoaded(const platform::YandexBanner* sender);
  void HandleAdFailedToLoad(const platform::YandexBanner* sender, const std::string& message);
  void OnAdClickedEvent(const platform::YandexBanner* sender);
  void HandleImpression(const platform::YandexImpression& impressionData);

  std::map<std::string, Banner> _bannerUnits;
  std::map<std::string, bool> _isBannerCurrentlyShows;
};

}  // namespace ZIRK
