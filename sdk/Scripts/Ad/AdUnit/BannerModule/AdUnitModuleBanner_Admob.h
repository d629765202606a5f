#pragma once

#include "sdk/Scripts/Ad/AdUnit/AdmobViewUnit.h"

namespace ZIRK {

/// AdMob's banner. It loads from the start, and is seen while its show flag is set.
class AdUnitModuleBanner_Admob : public AdmobViewUnit {
 public:
  bool Show(int ID, AdStateCallback callback, AdPlacement placement) override;

 protected:
  bool IsShownByDefault() const override { return Settings().BannerDefaultShow; }
  platform::BannerLayout LayoutOf(int ID) const override;
  void OnAdArrived(int ID) override;
};

}  // namespace ZIRK
