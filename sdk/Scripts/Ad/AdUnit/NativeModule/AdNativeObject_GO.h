#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject.h"

namespace ZIRK::Ad::Native {

/// A view of a native advert made of pictures in the world rather than widgets. Only its background images work; every
/// other asset is not implemented.
class AdNativeObject_GO : public AdNativeObject {
 public:
  engine::Ref<engine::SpriteRenderer> adIcon;
  engine::Ref<engine::SpriteRenderer> adChoice;
  /// The model cell of the background images, inside the background container.
  engine::Ref<engine::SceneObject> adBGFitter;
  engine::Ref<engine::Text> callToAction;
  engine::Ref<engine::Text> advertiser;
  engine::Ref<engine::Text> headLine;
  engine::Ref<engine::Text> body;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> store;
  engine::Ref<engine::SceneObject> rectTransform;

  std::vector<engine::SceneObject*> setAdBG(const std::vector<engine::Picture>& texs) override;
  engine::SceneObject* SetIconTexture(const engine::Picture& tex) override;
  engine::SceneObject* SetHeadlineText(const std::optional<std::string>& headline) override;
  engine::SceneObject* SetAdChoicesLogoTexture(const engine::Picture& tex) override;
  engine::SceneObject* SetCallToActionText(const std::optional<std::string>& ctaText) override;
  engine::SceneObject* SetAdvertiserText(const std::optional<std::string>& advertText) override;
  engine::SceneObject* SetBodyText(const std::optional<std::string>& bodyText) override;
  engine::SceneObject* SetPrice(const std::optional<std::string>& price) override;
  engine::SceneObject* SetStore(const std::optional<std::string>& store) override;

  engine::SceneObject& adBGManager() const { return *adBGFitter->Parent(); }
};

}  // namespace ZIRK::Ad::Native
