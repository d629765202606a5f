#pragma once

#include "platform/AdMob.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"

namespace ZIRK {

/// What AdMob's app-open, interstitial and rewarded units share: each unit keeps one advert loaded, retries a failed
/// load, and loads the next advert as soon as the last has closed or failed to open.
class AdmobFullScreenUnit : public AdUnitModule {
 public:
  AdUnitModule& Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) override;
  void Load(int ID) override;
  bool IsLoaded(int ID) const override;
  bool Show(int ID, AdStateCallback callback, AdPlacement placement) override;
  void Hide(int ID) override;

 protected:
  using Advert = std::shared_ptr<platform::FullScreenAd>;

  explicit AdmobFullScreenUnit(platform::FullScreenFormat format) : format_(format) {}

  virtual void OnAdLoadedEvent(const Advert& advert, const std::string& unitId);
  virtual bool RetriesFailedLoads() const { return true; }
  virtual bool IsShowingBeforeItOpens() const { return true; }
  /// What the client is to call, on its own thread, when the user has earned the reward of this show.
  virtual std::function<void()> RewardAction(int /*ID*/, AdStateCallback /*callback*/) { return {}; }
  virtual void ReportClosed(int ID) { InvokeCallback(ID, AdUnitState::Closed); }

 private:
  void OnLoadCompleted(const Advert& advert, const std::optional<platform::AdError>& error, const std::string& unitId);
  void Listen(const Advert& advert, const std::string& unitId);
  void OnAdLoadFailedEvent(const platform::AdError& error, const std::string& unitId);
  void OnAdDisplayedEvent(const Advert& advert, const std::string& unitId);
  void OnAdClickedEvent(const Advert& advert, const std::string& unitId);
  void OnAdDisplayFailedEvent(const Advert& advert, const std::string& unitId, const platform::AdError& error);
  void OnAdDismissedEvent(const Advert& advert, const std::string& unitId);
  void OnAdPaid(const Advert& advert, const std::string& unitId, const platform::AdValue& value);

  platform::FullScreenFormat format_;
  std::map<std::string, Advert> _unitObjs;
};

}  // namespace ZIRK
