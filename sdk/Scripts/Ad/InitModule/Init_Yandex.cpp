/*
 * Reports the module ready within InitSDK itself, right after the base has taken the settings and
 * callbacks, and opens Yandex's own debug panel on request.
 */
#include "sdk/Scripts/Ad/InitModule/Init_Yandex.h"

#include "engine/core/Application.h"
#include "platform/YandexAds.h"

namespace ZIRK {

Init_& Init_Yandex::InitSDK(ZIRK_Data& settings, std::shared_ptr<DictUnitCallback> callbacks) {
  Init_::InitSDK(settings, std::move(callbacks));
  onSDKInitDone();
  return *this;
}

void Init_Yandex::ShowAdDebugger() { engine::App().Service<platform::YandexAds>().ShowDebugPanel(); }

}  // namespace ZIRK
