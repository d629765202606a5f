#pragma once

#include "sdk/Scripts/Ad/AdUnit/YandexFullScreenUnit.h"

namespace ZIRK {

/// Yandex's rewarded advert. `Watched` comes when Yandex grants the reward. Every load first destroys the advert
/// before, and its count of failed loads is never reset, so from the sixth failure of a run on each retry waits 64 s.
class AdUnitModuleReward_Yandex : public YandexFullScreenUnit {
 public:
  AdUnitModuleReward_Yandex() : YandexFullScreenUnit(platform::FullScreenFormat::Rewarded) {}

 protected:
  /// A refused show leaves the flag alone, so that an advert on the screen still counts.
  void OnShowAccepted(int id) override { _isUnitShowed = IsLoaded(id); }
  void PrepareLoad(const std::string& unitId) override;
  void OnAdLoaded(const Advert& advert) override;
  void OnFailedToLoad(const platform::YandexLoadFailure& failure) override;
  void OnShown(const Advert& advert) override;
  void OnClicked(const Advert& advert) override;
  void OnFailedToShow(const Advert& advert, const std::string& message) override;
  void OnDismissed(const Advert& advert) override;
  void OnRewarded(const Advert& advert) override;
  void LogImpression(const std::string& rawData) const override;
};

}  // namespace ZIRK
