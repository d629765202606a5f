#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "platform/AdValue.h"
#include "platform/FullScreenFormat.h"

namespace platform {

class BannerView;
struct BannerLayout;
class NativeAdLoader;

struct AdError {
  int code = 0;
  std::string message;
};

/// A loaded AdMob advert that covers the screen. It can be shown once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  engine::Event<AdValue> onPaid;
  engine::Event<> onImpression;
  engine::Event<> onClicked;
  engine::Event<> onOpened;
  engine::Event<> onClosed;
  engine::Event<AdError> onFailedToOpen;

  virtual bool CanShow() const = 0;
  /// Only a rewarded advert calls `onRewardEarned`.
  virtual void Show(std::function<void()> onRewardEarned) = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;
};

enum class AdapterState { NotReady, Ready };
/// By the adapter's name.
using AdapterStates = std::map<std::string, AdapterState>;

/// The AdMob client with its two mediation adapters. It is called on the main thread; its callbacks and the events of
/// its adverts come on a thread of its own.
class AdMob {
 public:
  /// Gets either an advert or an error.
  using FullScreenLoaded = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

  virtual ~AdMob() = default;

  virtual void Initialize(std::function<void(AdapterStates)> onInitialized) = 0;
  virtual void LoadFullScreen(FullScreenFormat format, const std::string& unitId, FullScreenLoaded onLoaded) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, const BannerLayout& layout) = 0;
  virtual std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& unitId) = 0;
  virtual void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) = 0;

  virtual void SetLiftoffGdprStatus(bool consent, const std::string& messageVersion) = 0;
  virtual void SetLiftoffCcpaStatus(bool optedIn) = 0;
  virtual void SetMintegralConsentStatus(bool consent) = 0;
};

}  // namespace platform
