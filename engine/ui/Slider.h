#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

/// A bar that shows a value from 0 to 1; the player can't move it.
class Slider : public Component {
 public:
  static constexpr float kMaxValue = 1;

  /// `fill` is stretched from the left of its parent as far as the value says, and hidden at 0.
  explicit Slider(SceneObject& fill);

  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);

 private:
  void PlaceFill() const;

  Ref<SceneObject> fill_;
  float value_ = 0;
};

}  // namespace engine
