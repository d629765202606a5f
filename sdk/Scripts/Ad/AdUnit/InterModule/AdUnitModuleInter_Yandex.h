#pragma once

#include "sdk/Scripts/Ad/AdUnit/YandexFullScreenUnit.h"

namespace ZIRK {

/// Yandex's interstitial. It reports `Closed` and then `Watched` a moment after the dismissal, keeps a shown advert
/// until the next one arrives, and counts only the failed loads in a row.
class AdUnitModuleInter_Yandex : public YandexFullScreenUnit {
 public:
  AdUnitModuleInter_Yandex() : YandexFullScreenUnit(platform::FullScreenFormat::Interstitial) {}

 protected:
  void OnAdLoaded(const Advert& advert) override;
  void OnFailedToLoad(const platform::YandexLoadFailure& failure) override;
  void OnShown(const Advert& advert) override;
  void OnClicked(const Advert& advert) override;
  void OnFailedToShow(const Advert& advert, const std::string& message) override;
  void OnDismissed(const Advert& advert) override;
  void LogImpression(const std::string& rawData) const override;

 private:
  engine::Routine delayCallAction(float timeDelay, int id);
};

}  // namespace ZIRK
