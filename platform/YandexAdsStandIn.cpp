#include "platform/YandexAdsStandIn.h"

#include "platform/standin/SystemWindow.h"

namespace platform {

void YandexAdsStandIn::ShowDebugPanel() {
  ShowDialog("DebugPanel", "Test debug panel", "Yandex adverts are served by a stand-in.", {{"close", "Close"}});
}

}  // namespace platform
