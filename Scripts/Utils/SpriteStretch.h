#pragma once

#include "engine/scene/Component.h"

namespace Utils {

/// Scales its object's sprite, once, to the view of a main camera that looks at the origin.
class SpriteStretch : public engine::Component {
 public:
  /// Fits inside the view with a small margin, instead of filling it.
  bool KeepAspectRatio = true;

 protected:
  void OnStart() override;
};

}  // namespace Utils
