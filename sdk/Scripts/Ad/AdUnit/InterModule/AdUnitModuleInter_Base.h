#pragma once

#include "sdk/Scripts/Ad/AdUnit/FakeFullScreenUnit.h"

namespace ZIRK {

/// The fake interstitial. It reports `Closed` and never `Watched`, and stays ready while it reloads.
class AdUnitModuleInter_Base : public FakeFullScreenUnit {
 public:
  AdUnitModuleInter_Base() : FakeFullScreenUnit("AD/Interstitial") {}
};

}  // namespace ZIRK
