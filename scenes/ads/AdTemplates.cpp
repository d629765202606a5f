#include "scenes/ads/AdTemplates.h"

#include "engine/physics/Collider.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ads/FakeAdTemplates.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject_UI.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"
#include "sdk/Scripts/Ad/NoAdPopUp.h"
#include "sdk/Scripts/AppFlyer/AppFlyerBridge.h"
#include "sdk/Scripts/Firebase/FireBaseBridge.h"

namespace scenes {
namespace {

using namespace engine;

/// In the units of the ad bridge's top canvas, which on a phone are near half a pixel.
void BuildNoAdNotice(SceneObject& notice) {
  notice.SetSize({1530, 300}).Add<Image>("UI/pill", Vec2(82));
  notice.Add<ZIRK::NoAdPopUp>();
  SceneObject& icon = notice.AddChild("Icon", Vec2(-595, 14)).SetSize({185, 185});
  icon.Add<Image>("UI/Icons/ad");
  notice.AddChild("noAdTxt", Vec2(105, 14))
      .SetSize({1140, 195})
      .Add<Text>("No advert is ready yet", TextStyle{.size = 110, .color = Color::Hex(0x4a2c2a)});
}

constexpr Vec2 kCardCorner{48, 48};
constexpr Color kInk = Color::Hex(0x232a3b);
constexpr Color kMutedInk = Color::Hex(0x667089);
constexpr Color kAmber = Color::Hex(0xffd25e);
constexpr Color kButtonBlue = Color::Hex(0x3d6fe0);
constexpr Color kPosterBack = Color::Hex(0xe8eef9);

/// An element of the native view: its place is given by its anchors alone, as fractions of the view.
SceneObject& AddElement(SceneObject& parent, std::string name, Vec2 min, Vec2 max) {
  SceneObject& element = parent.AddChild(std::move(name)).SetAnchors(min, max);
  element.Add<BoxCollider>(Vec2(0), Contact::None);
  return element;
}

Text& AddText(SceneObject& parent, std::string name, Vec2 min, Vec2 max, TextStyle style) {
  style.wrap = true;
  return AddElement(parent, std::move(name), min, max).Add<Text>("", style);
}

/// One of the advert's pictures, at its own shape; more are copied from it.
void BuildImageCell(SceneObject& cell) {
  cell.Fill().Add<AspectRatioFitter>();
  cell.Add<Image>(Picture(), Image::Fit::Stretch);
  AddElement(cell, "clickArea", Vec2(0), Vec2(1));
}

// A card that fills whatever part of its host it is given: a header with the icon, the headline and the advertiser,
// the pictures, the body, and a footer with the price, the store and the button.
void BuildNativeView(SceneObject& view) {
  view.SetActive(false);
  view.Add<Image>("AD/card", kCardCorner).color = Color{};
  auto& native = view.Add<ZIRK::Ad::Native::AdNativeObject_UI>();
  native.rectTransform = view;

  SceneObject& badge = view.AddChild("Badge").SetAnchors({0.035f, 0.905f}, {0.125f, 0.965f});
  badge.Add<Image>("AD/card", Vec2(20)).color = kAmber;
  badge.AddChild("label").Fill().Add<Text>("Ad", TextStyle{.size = 34, .color = kInk, .wrap = true});

  native.adIcon = AddElement(view, "adIcon", {0.035f, 0.7f}, {0.2f, 0.885f}).Add<Image>();
  native.adChoice = AddElement(view, "adChoice", {0.915f, 0.91f}, {0.97f, 0.965f}).Add<Image>();
  native.headLine =
      AddText(view, "headLine", {0.23f, 0.79f}, {0.96f, 0.885f}, {.size = 54, .color = kInk, .align = Align::Left});
  native.advertiser = AddText(view, "advertiser", {0.23f, 0.71f}, {0.96f, 0.785f},
                              {.size = 38, .color = kMutedInk, .align = Align::Left});

  SceneObject& pictures = view.AddChild("adBGManager").SetAnchors({0.035f, 0.3f}, {0.965f, 0.68f});
  pictures.Add<Image>("AD/card", Vec2(24)).color = kPosterBack;
  native.adBGFitter = pictures.AddChild("adBGFitter", BuildImageCell);

  native.body =
      AddText(view, "body", {0.035f, 0.165f}, {0.965f, 0.285f}, {.size = 40, .color = kMutedInk, .align = Align::Left});
  native.price =
      AddText(view, "price", {0.035f, 0.04f}, {0.2f, 0.14f}, {.size = 44, .color = kInk, .align = Align::Left});
  native.store =
      AddText(view, "store", {0.2f, 0.04f}, {0.5f, 0.14f}, {.size = 40, .color = kMutedInk, .align = Align::Left});
  auto& callToAction = AddElement(view, "callToAction", {0.55f, 0.03f}, {0.965f, 0.15f});
  callToAction.Add<Image>("AD/card", Vec2(30)).color = kButtonBlue;
  native.callToAction = callToAction.Add<Text>("", TextStyle{.size = 50, .color = Color{}, .wrap = true});
}

}  // namespace

void RegisterAdTemplates(SceneTree& tree) {
  tree.Register("AD/NoAd", BuildNoAdNotice);
  RegisterFakeAdTemplates(tree);
  tree.Register("AD/AdNative", BuildNativeView);
}

void AddSdkObjects(SceneObject& scene) {
  scene.AddChild("FireBaseBridge").Add<ZIRK::FireBaseBridge>();
  scene.AddChild("AppFlyerBridge").Add<ZIRK::AppFlyerBridge>();
  scene.AddChild("AdBridge").Add<ZIRK::AdBridge>();
}

}  // namespace scenes
