#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject.h"

namespace ZIRK::Ad::Native {

/// The view of a native advert made of widgets. It lives under its unit and is placed into a host of the game's
/// interface to be seen; it can be clicked only on a canvas that is drawn by a camera. Its template sets every field.
/// Each element's rectangle is given by its anchors alone, and each element carries a box collider that the layout
/// sizes; the background container holds image cells, each with a fitter and an image and, as its first child, the
/// object that is registered for clicks.
class AdNativeObject_UI : public AdNativeObject {
 public:
  static constexpr char kOffCanvasWarning[] =
      "[Pellor3rdLib]====>If native object doesnt on canvas OR canvas using RenderMode.ScreenSpaceOverlay, then native "
      "AD not clickable which make your impression not record eventhought you saw native AD show up on "
      "editor/device!!! "
      "<====";

  engine::Ref<engine::Image> adIcon;
  engine::Ref<engine::Image> adChoice;
  /// The model cell of the background images, inside the background container.
  engine::Ref<engine::SceneObject> adBGFitter;
  engine::Ref<engine::Text> callToAction;
  engine::Ref<engine::Text> advertiser;
  engine::Ref<engine::Text> headLine;
  engine::Ref<engine::Text> body;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> store;
  engine::Ref<engine::SceneObject> rectTransform;
  int AdID = 0;

  /// Setting an asset that is present also switches its element on, in case an earlier advert lacked it.
  std::vector<engine::SceneObject*> setAdBG(const std::vector<engine::Picture>& texs) override;
  engine::SceneObject* SetIconTexture(const engine::Picture& tex) override;
  engine::SceneObject* SetHeadlineText(const std::optional<std::string>& headline) override;
  engine::SceneObject* SetAdChoicesLogoTexture(const engine::Picture& tex) override;
  engine::SceneObject* SetCallToActionText(const std::optional<std::string>& ctaText) override;
  engine::SceneObject* SetAdvertiserText(const std::optional<std::string>& advertText) override;
  engine::SceneObject* SetBodyText(const std::optional<std::string>& bodyText) override;
  engine::SceneObject* SetPrice(const std::optional<std::string>& price) override;
  engine::SceneObject* SetStore(const std::optional<std::string>& store) override;

  /// Puts the view into the host as unit `ID`'s advert, stretched between the anchor corners, given as fractions of
  /// the host's rectangle. The host must be shown. When the host is destroyed, the unit takes the view back.
  void Show(engine::SceneObject& parent, int ID, float MinX, float MinY, float MaxX, float MaxY);
  /// Warns, in the log and in the view's texts, when the view can't be clicked where it is.
  void CheckCanvas();
  engine::SceneObject& adBGManager() const { return *adBGFitter->Parent(); }

 protected:
  void OnCreate() override { rectTransform = Object(); }

 private:
  engine::Routine wait();
};

}  // namespace ZIRK::Ad::Native
