#pragma once

#include "engine/core/DateTime.h"
#include "sdk/Scripts/Ad/AdUnit/AdmobFullScreenUnit.h"

namespace ZIRK {

/// AdMob's app-open adverts. They go stale after four hours, have no placement, and count as showing only once open.
class AdUnitModuleAoa_Admob : public AdmobFullScreenUnit {
 public:
  AdUnitModuleAoa_Admob() : AdmobFullScreenUnit(platform::FullScreenFormat::AppOpen) {}

  AdUnitModule& Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) override;
  bool IsLoaded(int ID) const override;
  bool Show(int ID, AdStateCallback callback, AdPlacement placement) override;

 protected:
  void OnAdLoadedEvent(const Advert& advert, const std::string& unitId) override;
  bool RetriesFailedLoads() const override { return Settings().KeepTryReload[_adFomart]; }
  bool IsShowingBeforeItOpens() const override { return false; }

 private:
  std::map<std::string, engine::DateTime> _expireTimes;
};

}  // namespace ZIRK
