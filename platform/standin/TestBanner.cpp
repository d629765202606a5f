/*
 * Puts a test banner on the system layer and reports what the player does with it. Fill replaces
 * the canvas, and both Fill and SetVisible end in Refresh, which applies the visibility and
 * reports the impression. The buttons work on a copy of the banner taken in Fill, so onClicked and
 * onCollapsed have to be assigned before Fill to reach them.
 */
#include "platform/standin/TestBanner.h"

#include "engine/scene/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/Density.h"
#include "platform/standin/SystemWindow.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kUnderSystemWindows = 31000;
constexpr float kExpandedHeightDp = 200;
/// From this height on there is room for a picture.
constexpr float kPosterHeightDp = 150;
constexpr Color kAmber = Color::Hex(0xffd25e);

}  // namespace

void TestBanner::Fill(bool expanded) {
  Remove();
  expanded_ = expanded;
  // Set for each advert, so a refill of a visible banner reports a new impression.
  unseen_ = true;
  // The copy lets the buttons work whatever becomes of this banner.
  canvas_ = Tree().SystemLayer().AddChild(layout_.name, [look = *this](SceneObject& canvas) { look.Build(canvas); });
  Refresh();
}

void TestBanner::SetVisible(bool visible) {
  visible_ = visible;
  Refresh();
}

void TestBanner::Remove() {
  if (canvas_) canvas_->Destroy();
  canvas_ = nullptr;
}

void TestBanner::Refresh() {
  if (!canvas_) return;
  canvas_->SetActive(visible_);
  // The flag is cleared before the callback runs, so a callback that leads back here can't report
  // twice. While hidden, the flag is left alone: fill, show, hide and show again give one
  // impression, at the first show.
  if (visible_ && std::exchange(unseen_, false)) onImpression();
}

void TestBanner::Build(SceneObject& canvas) const {
  Canvas::AddTo(canvas, kUnderSystemWindows, Canvas::RenderMode::ScreenSpaceOverlay);
  // Canvas units in one dp. At twice the base density, with half a pixel to a unit, it is 2 / 0.5
  // = 4.
  const float dp = ScreenDpi() / kBaseDpi / Canvas::PixelsPerUnit();
  const auto addPanel = [&](const char* name, Vec2 sizeDp) -> SceneObject& {
    SceneObject& panel = canvas.AddChild(name, layout_.offsetDp * dp).SetSize(sizeDp * dp);
    panel.SetAnchor(layout_.anchor).SetPivot(layout_.anchor).Add<ColorRect>(SystemWindow::kInk);
    panel.Add<Button>().onClick.Add(onClicked);
    const Vec2 captionPlace{0.5f, 0};
    SceneObject& caption = panel.AddChild("Caption").SetAnchor(captionPlace).SetPivot(captionPlace);
    caption.SetSize(Vec2(280, 50) * dp);
    SceneObject& badge = SystemWindow::AddCard(caption, "Badge", Vec2(104, 30) * dp, kAmber);
    badge.SetAnchor({0, 0.5f}).SetPivot({0, 0.5f});
    // The badge is 104 wide at the left end of a 280 wide caption, so its middle, and the label's,
    // is at 52 - 140 = -88.
    SystemWindow::AddLabel(caption, "label", "Test advert", Vec2(92, 24) * dp, 16 * dp, SystemWindow::kInk)
        .SetLocalPosition(Vec2(-88, 0) * dp);
    SystemWindow::AddLabel(caption, "network", layout_.network + " banner", Vec2(160, 30) * dp, 20 * dp, Color{})
        .SetLocalPosition(Vec2(58, 0) * dp);
    if (sizeDp.y >= kPosterHeightDp) {
      panel.AddChild("Poster", Vec2(0, 20) * dp).Fill(Vec2(10, 30) * dp).Add<Image>("AD/poster");
    }
    return panel;
  };

  addPanel("banner", layout_.sizeDp);
  if (!expanded_) return;
  SceneObject& panel = addPanel("expanded", {layout_.sizeDp.x, kExpandedHeightDp});
  // Hides the expanded panel alone; the plain banner added before it stays.
  const auto collapse = [panel = Ref(panel), collapsed = onCollapsed] {
    panel->SetActive(false);
    collapsed();
  };
  SceneObject& button = SystemWindow::AddButton(panel, "collapse", "", Vec2(44) * dp, collapse);
  button.SetAnchor({1, 1}).SetLocalPosition(Vec2(-28) * dp);
  button.AddChild("Cross").SetSize(Vec2(22) * dp).Add<Image>("AD/cross");
}

}  // namespace platform
