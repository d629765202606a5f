#include "scenes/ads/FakeAdTemplates.h"

#include "engine/scene/SceneTree.h"
#include "engine/ui/Canvas.h"
#include "platform/AdvertOnScreen.h"
#include "scenes/screens/Kit.h"

namespace scenes {
namespace {

using namespace engine;
using namespace kit;

/// Over the game's screens and popups, and under the stand-ins' windows and banners.
constexpr int kFullScreenOrder = 30000;
constexpr int kBandOrder = 20000;
constexpr Color kShade = Color::Hex(0x2a1838, 0.86f);
constexpr Color kStripe = Color::Hex(0xffc93c);
constexpr Vec2 kPanelSize{920, 1380};
constexpr Vec2 kPosterSize{780, 567};

struct FullScreenLook {
  const char* format;
  const char* caption;
  bool rewarded = false;
};

/// A "TEST AD" tag in sun yellow, the mark that every fake advert carries.
void AddTag(SceneObject& parent, Spot spot, float height) {
  auto& tag = AddPanel(parent, "tag", "UI/pill", spot, {height * 2.6f, height}).Object();
  tag.Get<Image>()->color = kStripe;
  AddText(tag, "tagTxt", "TEST AD", Plain(height * 0.5f), Middle(0, 2), {height * 2.2f, height * 0.8f});
}

void BuildFullScreen(SceneObject& root, const FullScreenLook& look) {
  root.name = "FakeAd";
  Canvas::AddTo(root, kFullScreenOrder, Canvas::RenderMode::ScreenSpaceOverlay);
  root.Add<platform::AdvertOnScreen>(look.format);
  root.AddChild("shade").Fill().Add<ColorRect>(kShade).blocksTouches = true;

  auto& panel = AddPanel(root, "panel", "UI/panel", Middle(0, 20), kPanelSize).Object();
  // The unit writes into the first text, so it comes before every other.
  AddText(panel, "descriptionTxt", "", Paragraph(50), Middle(0, -330), {760, 220});
  AddRibbon(panel, "Test advert", Hue::Plum, Top(0, 30), 720);
  auto& poster = AddPicture(panel, "poster", "AD/poster", Middle(0, 205), kPosterSize).Object();
  AddTag(poster, TopLeft(120, 50), 72);
  AddText(panel, "captionTxt", look.caption, Plain(58), Middle(0, -130), {760, 80});
  AddCloseButton(panel, "close");
  if (look.rewarded) {
    AddTextButton(panel, "reward", "Get reward", Hue::Green, Bottom(0, 120), {560, 170}, "UI/Icons/gift");
  } else {
    AddText(panel, "hintTxt", "Close it to go on playing", Plain(44), Bottom(0, 150), {760, 70}).color.a = 0.7f;
  }
}

/// The band is the first child, whose anchors the unit sets, so what is on it hangs on its edges and suits a short
/// wide band as well as a tall narrow one: a picture behind, the tag and the size button along the top, and the text
/// on a pill along the bottom.
void BuildBand(SceneObject& root, const char* name, bool sizeButton) {
  constexpr float kInset = 14;
  constexpr float kTopRow = 84;
  constexpr float kTextHeight = 126;
  root.name = name;
  Canvas::AddTo(root, kBandOrder, Canvas::RenderMode::ScreenSpaceOverlay);
  auto& band = root.AddChild("band").SetAnchors({0, 0}, {1, 0.12f});
  auto& card = AddPanel(band, "card", "UI/card", Middle(), Vec2(0));
  card.Object().Fill(Vec2(4));
  card.blocksTouches = true;
  auto& window = card.Object().AddChild("window").Fill(Vec2(kInset));
  window.Add<Widget>().clipsChildren = true;
  AddPicture(window, "poster", "AD/poster", Middle(), Vec2(0)).fit = Image::Fit::Cover;
  window.Find("poster")->Fill();

  auto& pill = AddPanel(card.Object(), "textPill", "UI/pill", Bottom(0, kInset), Vec2(0)).Object();
  pill.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSize({-2 * kInset, kTextHeight});
  // The unit writes into the first text, so it comes before every other.
  AddText(pill, "descriptionTxt", "", Plain(32), Middle(), Vec2(0)).Object().Fill({30, 6});

  AddTag(card.Object(), {{0, 1}, {96, -kTopRow / 2 - 4}}, 54);
  if (sizeButton)
    AddTextButton(card.Object(), "sizeBtn", "Full", Hue::Sky, {{1, 1}, {-112, -kTopRow / 2 - 4}}, {200, 84});
}

}  // namespace

void RegisterFakeAdTemplates(SceneTree& tree) {
  tree.Register("AD/Aoa", [](SceneObject& root) { BuildFullScreen(root, {"Aoa", "A fake app-open advert"}); });
  tree.Register("AD/Interstitial", [](SceneObject& root) {
    BuildFullScreen(root, {"Inter", "A fake interstitial advert"});
  });
  tree.Register("AD/Rewarded", [](SceneObject& root) {
    BuildFullScreen(root, {"Reward", "A fake rewarded advert", true});
  });
  tree.Register("AD/Banner", [](SceneObject& root) { BuildBand(root, "FakeBanner", false); });
  tree.Register("AD/Mrecs", [](SceneObject& root) { BuildBand(root, "FakeMrec", true); });
}

}  // namespace scenes
