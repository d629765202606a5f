#pragma once

#include "sdk/Lib/SdkLog.h"
#include "sdk/Scripts/Ad/AdUnit/FakeFullScreenUnit.h"

namespace ZIRK {

/// The fake app-open advert. Unlike its two siblings it raises the unit events of a real one, and its `Hide` reports
/// the advert closed.
class AdUnitModuleAoa_Base : public FakeFullScreenUnit {
 public:
  AdUnitModuleAoa_Base() : FakeFullScreenUnit("AD/Aoa") {}

  void Hide(int id) override { RaiseEvent(AdUnitEvent::OnClosed, {UnitIdOf(id)}); }

 protected:
  std::string Subject(int /*id*/) const override { return ToString(_adFomart); }
  void LogLoad(int /*id*/, bool failed) const override {
    if (failed) {
      SdkLog::Info("==> {} load failed! <==", ToString(_adFomart));
    } else {
      SdkLog::Info("==> {} loaded! <==", ToString(_adFomart));
    }
  }
  bool ReloadClearsReady() const override { return true; }
  bool RaisesEvents() const override { return true; }
};

}  // namespace ZIRK
