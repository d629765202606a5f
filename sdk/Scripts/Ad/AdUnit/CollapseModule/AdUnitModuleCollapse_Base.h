#pragma once

#include "sdk/Scripts/Ad/AdUnit/FakeBandUnit.h"

namespace ZIRK {

/// The fake collapsible banner. It opens tall, and its button collapses it to a short band and back.
class AdUnitModuleCollapse_Base : public FakeBandUnit {
 public:
  AdUnitModuleCollapse_Base() : FakeBandUnit("AD/Mrecs", kTallBand) {}

 protected:
  BannerPosition Position() const override { return Settings().CollapsePosition; }
  bool ShowsAfterLoad() const override { return false; }
};

}  // namespace ZIRK
