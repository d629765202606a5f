/*
 * Moves the content by a velocity that the finger and the wheel feed and that fades in
 * `OnAnimate`. Past an end the glide fades faster and a spring draws the content back.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Per frame.
constexpr float kGlideKept = 0.955f;
constexpr float kGlideKeptPastEnd = 0.6f;
constexpr float kHeldSpeedKept = 0.6f;
constexpr float kSpringShare = 0.2f;
constexpr float kRestingStep = 0.2f;

constexpr float kDragSharePastEnd = 0.35f;
constexpr float kWheelNotch = 160;

}  // namespace

ScrollView::ScrollView(SceneObject& content) : content_(content) {
  blocksTouches = true;
  clipsChildren = true;
}

void ScrollView::OnAnimate() {
  if (held_) {
    // A finger that rests before it lets go loses its speed, so the content doesn't glide off.
    velocity_ *= kHeldSpeedKept;
    return;
  }
  if (!vertical || std::abs(velocity_) < kRestingStep) velocity_ = 0;
  if (!vertical) return;
  Shift(velocity_);
  const float overrun = Overrun();
  velocity_ *= overrun == 0 ? kGlideKept : kGlideKeptPastEnd;
  // The last small rest is taken whole, so that the content lands exactly on the edge.
  Shift(std::abs(overrun) < kRestingStep ? overrun : overrun * kSpringShare);
}

void ScrollView::OnHide() {
  velocity_ = 0;
  held_ = false;
}

void ScrollView::Hold() {
  velocity_ = 0;
  held_ = true;
}

void ScrollView::Drag(float distance) {
  if (!vertical) return;
  // Opposite signs mean that the drag leads further away from the edge.
  if (Overrun() * distance < 0) distance *= kDragSharePastEnd;
  Shift(distance);
  // Balances the fading while held: at a steady drag of 10 a frame the velocity settles at (10 +
  // 10 * 0.4 / 0.6) * 0.6 = 10.
  velocity_ += distance * (1 - kHeldSpeedKept) / kHeldSpeedKept;
}

void ScrollView::Wheel(float notches) {
  // A notch adds 160 * 0.045 = 7.2, and the fading steps of that glide add up to nearly 160 units.
  if (vertical && !held_) velocity_ -= notches * kWheelNotch * (1 - kGlideKept);
}

void ScrollView::Shift(float distance) const {
  content_->SetLocalPosition(content_->LocalPosition() + Vec2(0, distance));
}

float ScrollView::Overrun() const {
  const Rect view = Object().LocalRect();
  const Rect content = content_->ToParent().Bounds(content_->LocalRect());
  const float gapAbove = view.max.y - content.max.y;
  // Content no taller than the view is held to its top.
  if (gapAbove > 0 || content.Size().y <= view.Size().y) return gapAbove;
  return glm::min(0.f, view.min.y - content.min.y);
}

}  // namespace engine
