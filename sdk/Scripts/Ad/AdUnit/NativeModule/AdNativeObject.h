#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/scene/SceneObject.h"

namespace ZIRK::Ad::Native {

/// A native advert as the SDK draws it: one operation per asset of the advert. Each puts its asset into its element and
/// answers the object that now shows it, which the unit registers with the network; or null when the asset is absent
/// and the element has been switched off. Any network's native unit can fill a view.
class AdNativeObject : public engine::Component {
 public:
  /// Answers the objects to register as the advert's images, one per picture.
  virtual std::vector<engine::SceneObject*> setAdBG(const std::vector<engine::Picture>& texs) = 0;
  virtual engine::SceneObject* SetIconTexture(const engine::Picture& tex) = 0;
  virtual engine::SceneObject* SetHeadlineText(const std::optional<std::string>& headline) = 0;
  virtual engine::SceneObject* SetAdChoicesLogoTexture(const engine::Picture& tex) = 0;
  virtual engine::SceneObject* SetCallToActionText(const std::optional<std::string>& ctaText) = 0;
  virtual engine::SceneObject* SetAdvertiserText(const std::optional<std::string>& advertText) = 0;
  virtual engine::SceneObject* SetBodyText(const std::optional<std::string>& bodyText) = 0;
  virtual engine::SceneObject* SetPrice(const std::optional<std::string>& price) = 0;
  virtual engine::SceneObject* SetStore(const std::optional<std::string>& store) = 0;

 protected:
  /// The cell of the `index`th picture in the pictures' container: one already there, or else a copy of `pattern`
  /// put where the pattern stands.
  static engine::SceneObject& PictureCell(engine::SceneObject& container, std::size_t index,
                                          engine::SceneObject& pattern);
};

}  // namespace ZIRK::Ad::Native
