/*
 * Puts an advert's images into sprite cells in the world and answers the objects to register. The
 * other setters throw, so a caller that fills a view asset by asset stops at the first of them.
 */
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject_GO.h"

#include "sdk/Lib/NotImplemented.h"

namespace ZIRK::Ad::Native {

using namespace engine;

std::vector<SceneObject*> AdNativeObject_GO::setAdBG(const std::vector<Picture>& texs) {
  std::vector<SceneObject*> answer;
  SceneObject& container = adBGManager();
  for (std::size_t i = 0; i < texs.size(); ++i) {
    // The pattern is itself a child of the container, so picture 0 needs no copy. With the pattern
    // alone there and three pictures, pictures 1 and 2 get copies.
    SceneObject* cell = &PictureCell(container, i, *adBGFitter);
    if (auto* renderer = cell->GetInChildren<SpriteRenderer>()) renderer->sprite = texs[i];
    cell->SetActive(true);
    // The cell's first child is what gets registered, so the pattern must have at least one child.
    answer.push_back(&cell->Child(0));
  }
  return answer;
}

SceneObject* AdNativeObject_GO::SetIconTexture(const Picture& /*tex*/) { throw NotImplemented("A 3D native icon"); }

SceneObject* AdNativeObject_GO::SetHeadlineText(const std::optional<std::string>& /*headline*/) {
  throw NotImplemented("A 3D native headline");
}

SceneObject* AdNativeObject_GO::SetAdChoicesLogoTexture(const Picture& /*tex*/) {
  throw NotImplemented("A 3D native AdChoices logo");
}

SceneObject* AdNativeObject_GO::SetCallToActionText(const std::optional<std::string>& /*ctaText*/) {
  throw NotImplemented("A 3D native call to action");
}

SceneObject* AdNativeObject_GO::SetAdvertiserText(const std::optional<std::string>& /*advertText*/) {
  throw NotImplemented("A 3D native advertiser");
}

SceneObject* AdNativeObject_GO::SetBodyText(const std::optional<std::string>& /*bodyText*/) {
  throw NotImplemented("A 3D native body");
}

SceneObject* AdNativeObject_GO::SetPrice(const std::optional<std::string>& /*price*/) {
  throw NotImplemented("A 3D native price");
}

SceneObject* AdNativeObject_GO::SetStore(const std::optional<std::string>& /*store*/) {
  throw NotImplemented("A 3D native store");
}

}  // namespace ZIRK::Ad::Native
