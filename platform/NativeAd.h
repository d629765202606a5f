#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/scene/SceneObject.h"
#include "platform/AdMob.h"

namespace platform {

/// The assets of one AdMob native advert, which the game draws itself. A text that the advert lacks is empty, an
/// absent picture an empty one. The objects that show the assets are registered with the advert so that it can count
/// the impression and the clicks; each registration answers whether it was taken.
class NativeAd {
 public:
  virtual ~NativeAd() = default;

  virtual std::vector<engine::Picture> GetImageTextures() const = 0;
  virtual engine::Picture GetIconTexture() const = 0;
  virtual std::optional<std::string> GetHeadlineText() const = 0;
  virtual engine::Picture GetAdChoicesLogoTexture() const = 0;
  virtual std::optional<std::string> GetCallToActionText() const = 0;
  virtual std::optional<std::string> GetAdvertiserText() const = 0;
  virtual std::optional<std::string> GetBodyText() const = 0;
  virtual std::optional<std::string> GetPrice() const = 0;
  virtual std::optional<std::string> GetStore() const = 0;

  virtual void RegisterImageGameObjects(const std::vector<engine::SceneObject*>& objects) = 0;
  virtual bool RegisterIconImageGameObject(engine::SceneObject& object) = 0;
  virtual bool RegisterHeadlineTextGameObject(engine::SceneObject& object) = 0;
  virtual bool RegisterAdChoicesLogoGameObject(engine::SceneObject& object) = 0;
  virtual bool RegisterCallToActionGameObject(engine::SceneObject& object) = 0;
  virtual bool RegisterAdvertiserTextGameObject(engine::SceneObject& object) = 0;
  virtual bool RegisterBodyTextGameObject(engine::SceneObject& object) = 0;
  virtual bool RegisterPriceGameObject(engine::SceneObject& object) = 0;
  virtual bool RegisterStoreGameObject(engine::SceneObject& object) = 0;
};

/// Asks AdMob for native adverts of one unit. Its events come on the client's thread.
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;

  engine::Event<std::shared_ptr<NativeAd>> onNativeAdLoaded;
  engine::Event<AdError> onAdFailedToLoad;
  engine::Event<> onNativeAdImpression;
  engine::Event<> onNativeAdClicked;

  virtual std::string GetAdUnitId() const = 0;
  /// Starts one request; its answer is one of the first two events.
  virtual void LoadAd() = 0;
};

}  // namespace platform
