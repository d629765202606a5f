#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks straight at the board from its object's position.
class Camera : public Component {
 public:
  /// Half the visible height, in board units.
  float orthographicSize = 5;
  Color background{0, 0, 0, 1};

  /// The camera that was shown last, or null.
  static Camera* Main();
  Affine WorldToScreen() const;
  Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse() * pixel; }

 protected:
  void OnShow() override;
};

}  // namespace engine
