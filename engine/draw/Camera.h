#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks straight at the board from its object's position. A base camera draws the board and then the canvases of the
/// overlay cameras in its stack, in order.
class Camera : public Component {
 public:
  /// Half the height of the view, in board units.
  float orthographicSize = 5;
  /// The part of the screen, in pixels from the top-left, that the view fills; an empty one is the whole screen.
  /// Nothing is cut off at its edges: the rest of the screen shows more of the world around the view.
  Rect viewport;
  Color background{0, 0, 0, 1};
  /// Draws only the canvases bound to it, and only from a base camera's stack, or alone where no base camera is shown.
  bool isOverlay = false;
  std::vector<Ref<Camera>> cameraStack;

  /// The base camera that was shown last, or null.
  static Camera* Main();
  /// Where it lies in the main camera's stack: 0 for the main camera itself, -1 if it is drawn by none.
  int StackPlace() const;
  /// The viewport, or the whole screen.
  Rect ViewPixels() const;
  Affine WorldToScreen() const;
  Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse() * pixel; }

 protected:
  /// A base camera is the main one from its creation, so that its siblings' creation can find it.
  void OnCreate() override;
  void OnShow() override;
};

}  // namespace engine
