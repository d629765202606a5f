#pragma once

#include "platform/AdMob.h"
#include "sdk/Scripts/Ad/InitModule/Init_.h"

namespace ZIRK {

/// The AdMob module. Its units are made once the client has finished initialising.
class Init_Admob : public Init_ {
 public:
  Init_Admob() : Init_(AD_NETWORK::Admob) {}

  Init_& InitSDK(ZIRK_Data& settings, std::shared_ptr<DictUnitCallback> callbacks) override;
  void ShowAdDebugger() override;

 private:
  void HandleInit(const platform::AdapterStates& status);
};

}  // namespace ZIRK
