/*
 * Finds the widget under a pixel and follows one finger from touch to release. `Dispatch` handles
 * the wheel, notes whether the first touch lies on the interface, then hands the finger to
 * `Begin`, `Follow` or `End`. The button and scroll view found in `Begin` stay the finger's own
 * until it ends, wherever it goes.
 */
#include "engine/ui/UiEvents.h"

#include <algorithm>

#include "engine/scene/SceneTree.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

/// How far, in canvas units, a finger moves before it scrolls and no longer clicks.
constexpr float kDragThreshold = 24;

// Searches depth first. The last child is asked first, and the object's own widget counts only if
// no child is hit.
Widget* TopmostIn(const SceneObject& object, Vec2 pixel) {
  if (!object.IsShown() || object.IsDoomed()) return nullptr;
  Widget* own = nullptr;
  for (const auto& component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (!widget || !(widget->blocksTouches || widget->clipsChildren)) continue;
    const bool inside = widget->ScreenRect().Contains(pixel);
    // Outside a clipping rectangle the children can't be hit either, so the whole branch is left.
    if (widget->clipsChildren && !inside) return nullptr;
    if (widget->blocksTouches && inside) own = widget;
  }
  const auto children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Widget* hit = TopmostIn(**child, pixel)) return hit;
  }
  return own;
}

struct Hit {
  const Canvas* canvas = nullptr;
  Widget* widget = nullptr;
};

void SearchCanvases(const SceneObject& object, Vec2 pixel, Hit& best) {
  if (!object.IsShown()) return;
  if (const auto* canvas = object.Get<Canvas>()) {
    // Of two canvases where neither lies under the other, the one found later in the tree wins. A
    // canvas without a hit leaves `best` alone, so touches fall through to those below.
    if (!canvas->IsDrawn() || (best.canvas && canvas->LiesUnder(*best.canvas))) return;
    if (Widget* widget = TopmostIn(object, pixel)) best = {canvas, widget};
    return;
  }
  for (const auto& child : object.Children()) SearchCanvases(*child, pixel, best);
}

}  // namespace

Widget* UiEvents::HitTest(Vec2 pixel) const {
  Hit best;
  // While the application is suspended, only the system layer can be touched.
  SearchCanvases(App().IsSuspended() ? Tree().SystemLayer() : Tree().Root(), pixel, best);
  return best.widget;
}

Button* UiEvents::ButtonAt(Vec2 pixel) const {
  const Widget* hit = HitTest(pixel);
  return hit ? hit->Object().GetInParents<Button>() : nullptr;
}

ScrollView* UiEvents::ScrollViewAt(Vec2 pixel) const {
  const Widget* hit = HitTest(pixel);
  return hit ? hit->Object().GetInParents<ScrollView>() : nullptr;
}

void UiEvents::Dispatch() {
  const TouchInput& input = App().Touches();
  if (const auto& wheel = input.CurrentWheel(); wheel.notches != 0) {
    if (ScrollView* view = ScrollViewAt(wheel.position)) view->Wheel(wheel.notches);
  }
  const auto touches = input.Current();
  fingerOverUi_.reset();
  // Noted before `Begin` and `End`, whose callbacks may change what lies under the finger.
  if (!touches.empty() && HitTest(touches.front().position)) fingerOverUi_ = touches.front().fingerId;
  if (!finger_) {
    // Further fingers are ignored while one is followed. One that was already down when that one
    // ended isn't taken up, since only a touch that begins now counts.
    const auto began = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
    if (began != touches.end()) Begin(*began);
    return;
  }
  const auto touch = std::ranges::find(touches, *finger_, &Touch::fingerId);
  // A finger that is gone without an end counts as cancelled: the button is let go at the last
  // known place and not clicked.
  if (touch == touches.end() || touch->phase == TouchPhase::Canceled) return End(false, lastAt_);
  if (touch->phase == TouchPhase::Ended) return End(!dragging_, touch->position);
  if (touch->phase == TouchPhase::Moved) Follow(*touch);
}

void UiEvents::Begin(const Touch& touch) {
  finger_ = touch.fingerId;
  pressedAt_ = lastAt_ = touch.position;
  dragging_ = false;
  button_ = ButtonAt(touch.position);
  scrollView_ = ScrollViewAt(touch.position);
  if (button_) button_->SetPressed(true);
  if (scrollView_) scrollView_->Hold();
}

void UiEvents::Follow(const Touch& touch) {
  const float pixelsPerUnit = Canvas::PixelsPerUnit();
  // The threshold grows with the screen: at half a pixel to the unit, 24 units are 12 pixels. Once
  // set, dragging lasts until the finger ends, even if it comes back. Without a scroll view it
  // never starts.
  dragging_ |= scrollView_ && glm::distance(touch.position, pressedAt_) > kDragThreshold * pixelsPerUnit;
  // Pixel y grows downwards, so a finger moving up gives a positive distance, which moves the
  // content up.
  if (dragging_ && scrollView_) scrollView_->Drag((lastAt_.y - touch.position.y) / pixelsPerUnit);
  // Sliding off the button releases it and sliding back presses it again, unless the finger has
  // begun to scroll.
  if (button_) button_->SetPressed(!dragging_ && ButtonAt(touch.position) == button_.Get());
  lastAt_ = touch.position;
}

void UiEvents::End(bool mayClick, Vec2 pixel) {
  finger_.reset();
  if (scrollView_) scrollView_->Release();
  if (!button_) return;
  button_->SetPressed(false);
  // The click comes last, when the finger, the scroll view and the pressed look are already
  // settled, since its callback may do anything to the interface.
  if (mayClick && button_->IsInteractable() && ButtonAt(pixel) == button_.Get()) button_->onClick.Raise();
}

}  // namespace engine
