#pragma once

#include "sdk/Scripts/Ad/AdUnit/FakeBandUnit.h"

namespace ZIRK {

/// The fake medium rectangle: the collapsible fake's band, placed where the banner goes.
class AdUnitModuleMrecs_Base : public FakeBandUnit {
 public:
  AdUnitModuleMrecs_Base() : FakeBandUnit("AD/Mrecs", kTallBand) {}

 protected:
  BannerPosition Position() const override { return Settings().BannerPosition; }
  bool ShowsAfterLoad() const override { return Settings().MrecsDefaultShow; }
};

}  // namespace ZIRK
