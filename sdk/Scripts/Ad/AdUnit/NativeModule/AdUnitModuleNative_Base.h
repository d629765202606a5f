#pragma once

#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"

namespace ZIRK {

/// The fake network has no native advert: given a unit, this stub fails to start, and the fake module leaves it out.
class AdUnitModuleNative_Base : public AdUnitModule {
 public:
  AdUnitModule& Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) override;
  void Load(int id) override;
  bool IsLoaded(int id) const override;
  void Hide(int id) override;
};

}  // namespace ZIRK
