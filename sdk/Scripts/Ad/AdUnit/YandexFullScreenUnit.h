#pragma once

#include "platform/YandexAds.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"

namespace ZIRK {

/// What Yandex's interstitial and rewarded units share: a fresh loader for every load, the advert kept per unit, each
/// advert event traced back to its unit by the advert's own unit id, and revenue read from the impression's JSON.
/// The client raises everything on the main thread, so the handlers act at once.
class YandexFullScreenUnit : public AdUnitModule {
 public:
  AdUnitModule& Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) override;
  void Load(int id) override;
  bool IsLoaded(int id) const override;
  bool Show(int id, AdStateCallback callback, AdPlacement placement) override;
  void Hide(int id) override;

 protected:
  using Advert = std::shared_ptr<platform::YandexFullScreenAd>;

  explicit YandexFullScreenUnit(platform::FullScreenFormat format) : format_(format) {}

  /// Before a new loader is made.
  virtual void PrepareLoad(const std::string& /*unitId*/) {}
  /// Once the common checks have accepted a show, before the advert is asked to show.
  virtual void OnShowAccepted(int /*id*/) {}
  virtual void OnAdLoaded(const Advert& advert) = 0;
  virtual void OnFailedToLoad(const platform::YandexLoadFailure& failure) = 0;
  virtual void OnShown(const Advert& advert) = 0;
  virtual void OnClicked(const Advert& advert) = 0;
  virtual void OnFailedToShow(const Advert& advert, const std::string& message) = 0;
  virtual void OnDismissed(const Advert& advert) = 0;
  virtual void OnRewarded(const Advert& /*advert*/) {}
  virtual void LogImpression(const std::string& rawData) const = 0;

  /// Keeps the advert for its unit and hears its events.
  void Keep(const Advert& advert);
  /// Destroys the unit's advert.
  void Forget(const std::string& unitId);
  static std::string SenderId(const Advert& advert) { return advert->GetInfo().AdUnitId; }
  static NetworkObject InfoOf(const Advert& advert) {
    return std::make_shared<platform::YandexAdInfo>(advert->GetInfo());
  }

 private:
  void HandleImpression(const platform::YandexImpression& impressionData);

  platform::FullScreenFormat format_;
  std::map<std::string, std::shared_ptr<platform::YandexAdLoader>> _loaders;
  std::map<std::string, Advert> _ads;
};

}  // namespace ZIRK
