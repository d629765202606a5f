#pragma once

namespace platform {

/// The Yandex Mobile Ads client. It needs no start, and raises its events on the main thread.
class YandexAds {
 public:
  virtual ~YandexAds() = default;
  virtual void ShowDebugPanel() = 0;
};

}  // namespace platform
