#pragma once

#include "sdk/Scripts/Ad/AdUnit/AdmobFullScreenUnit.h"

namespace ZIRK {

/// AdMob's interstitials. One that is closed counts as watched.
class AdUnitModuleInter_Admob : public AdmobFullScreenUnit {
 public:
  AdUnitModuleInter_Admob() : AdmobFullScreenUnit(platform::FullScreenFormat::Interstitial) {}

 protected:
  void ReportClosed(int ID) override {
    AdmobFullScreenUnit::ReportClosed(ID);
    InvokeCallback(ID, AdUnitState::Watched);
  }
};

}  // namespace ZIRK
