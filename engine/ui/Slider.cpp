/*
 * Shows the value by moving the fill's right anchor, and raises the event after the fill is in
 * place.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {

Slider::Slider(SceneObject& fill) : fill_(fill) { PlaceFill(); }

void Slider::SetValue(float value) {
  // `std::clamp` would let NaN through, and NaN equals nothing, so every call would count as a
  // change.
  value = std::isnan(value) ? 0 : std::clamp(value, 0.f, kMaxValue);
  if (std::exchange(value_, value) == value) return;
  PlaceFill();
  onValueChanged.Raise(value);
}

void Slider::PlaceFill() const {
  fill_->SetAnchors(Vec2(0), {value_, 1});
  fill_->SetActive(value_ > 0);
}

}  // namespace engine
