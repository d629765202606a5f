#pragma once

#include "sdk/Scripts/Ad/InitModule/Init_.h"

namespace ZIRK {

/// The module of the built-in fake network. It also serves the units of networks that have no unit class of their own.
/// A unit that fails to start is logged and left out.
class Init_Base : public Init_ {
 public:
  Init_Base() : Init_(AD_NETWORK::Base) {}

  Init_& InitSDK(ZIRK_Data& settings, std::shared_ptr<DictUnitCallback> callbacks) override;
  void ShowAdDebugger() override;

 protected:
  void checkUnitInit(AD_TYPE format) override;

 private:
  void CreateFakeUnit(AD_TYPE format, AD_NETWORK configuredFor);
};

}  // namespace ZIRK
