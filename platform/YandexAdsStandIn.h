#pragma once

#include "platform/YandexAds.h"

namespace platform {

/// Stands in for the Yandex client.
class YandexAdsStandIn : public YandexAds {
 public:
  void ShowDebugPanel() override;
};

}  // namespace platform
