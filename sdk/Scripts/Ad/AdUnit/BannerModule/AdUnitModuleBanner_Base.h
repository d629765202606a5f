#pragma once

#include "sdk/Scripts/Ad/AdUnit/FakeBandUnit.h"

namespace ZIRK {

/// The fake banner: a short band with no size button, never shown in a cheat build.
class AdUnitModuleBanner_Base : public FakeBandUnit {
 public:
  AdUnitModuleBanner_Base() : FakeBandUnit("AD/Banner", kShortBand) {}

  bool Show(int id, AdStateCallback callback, AdPlacement placement) override {
    return Settings().CHEAT_BUILD || FakeBandUnit::Show(id, std::move(callback), std::move(placement));
  }

 protected:
  BannerPosition Position() const override { return Settings().BannerPosition; }
  bool ShowsAfterLoad() const override { return Settings().BannerDefaultShow; }
  bool HasSizeButton() const override { return false; }
  bool LoadResets() const override { return false; }
  std::string ReadyKey(int id) const override { return std::to_string(id); }
};

}  // namespace ZIRK
