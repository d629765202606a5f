#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/FullScreenFormat.h"

namespace platform {

/// What Yandex says about one of its adverts.
struct YandexAdInfo {
  std::string AdUnitId;
};

/// One impression, as the network's own JSON text.
struct YandexImpression {
  std::string rawData;
};

struct YandexLoadFailure {
  std::string adUnitId;
  std::string message;
};

/// A loaded Yandex interstitial or rewarded advert.
class YandexFullScreenAd {
 public:
  virtual ~YandexFullScreenAd() = default;

  engine::Event<> onShown;
  engine::Event<> onClicked;
  engine::Event<std::string> onFailedToShow;
  engine::Event<YandexImpression> onImpression;
  engine::Event<> onDismissed;
  /// Only a rewarded advert raises it.
  engine::Event<> onRewarded;

  virtual YandexAdInfo GetInfo() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

/// Loads one kind of full-screen advert; every load ends in one of the two events.
class YandexAdLoader {
 public:
  virtual ~YandexAdLoader() = default;

  engine::Event<std::shared_ptr<YandexFullScreenAd>> onLoaded;
  engine::Event<YandexLoadFailure> onFailedToLoad;

  virtual void Load(const std::string& adUnitId) = 0;
};

/// In density-independent units.
struct YandexBannerSize {
  int width = 0;
  int height = 0;
};

/// A Yandex banner. It is on the screen while it holds an advert and is shown.
class YandexBanner {
 public:
  virtual ~YandexBanner() = default;

  engine::Event<> onLoaded;
  engine::Event<std::string> onFailedToLoad;
  engine::Event<> onClicked;
  engine::Event<YandexImpression> onImpression;

  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Takes it off the screen for good; it raises nothing more.
  virtual void Destroy() = 0;
};

/// The Yandex Mobile Ads client. It needs no start, and raises every event on the main thread, on a later frame than
/// the call that led to it.
class YandexAds {
 public:
  /// Yandex's own numbering of the places of a banner.
  enum Position {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
  };

  virtual ~YandexAds() = default;

  virtual void ShowDebugPanel() = 0;
  /// `format` is an interstitial or a rewarded advert.
  virtual std::shared_ptr<YandexAdLoader> CreateLoader(FullScreenFormat format) = 0;
  virtual std::shared_ptr<YandexBanner> CreateBanner(const std::string& adUnitId, YandexBannerSize size,
                                                     int position) = 0;
  /// The size of a banner that sticks to an edge, for a width in dp.
  virtual YandexBannerSize StickySize(int width) const = 0;
  virtual int PixelsToDp(float pixels) const = 0;
};

}  // namespace platform
