#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Gives its object's rectangle a fixed shape, width over height, as large as fits inside the parent's rectangle and
/// centred in it. It follows the parent every frame.
class AspectRatioFitter : public Component {
 public:
  enum class AspectMode { None, FitInParent };

  AspectMode aspectMode = AspectMode::None;
  /// Width over height; 0 makes the rectangle empty.
  float aspectRatio = 1;

  void Apply();

 protected:
  void OnFrame() override { Apply(); }
};

}  // namespace engine
