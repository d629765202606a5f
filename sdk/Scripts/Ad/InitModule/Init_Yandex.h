#pragma once

#include "sdk/Scripts/Ad/InitModule/Init_.h"

namespace ZIRK {

/// The Yandex module. Its client needs no start, so its units are made at once.
class Init_Yandex : public Init_ {
 public:
  Init_Yandex() : Init_(AD_NETWORK::Yandex) {}

  Init_& InitSDK(ZIRK_Data& settings, std::shared_ptr<DictUnitCallback> callbacks) override;
  void ShowAdDebugger() override;
};

}  // namespace ZIRK
