#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;

/// Makes its object a sheet of widgets that covers the screen, with its origin in the middle. The sheet is at least
/// 1080 x 1920 canvas units, and longer or wider on a screen of another shape. Canvases don't nest.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
  static constexpr Vec2 kReferenceSize{1080, 1920};

  /// Adds a canvas to `object` and gives the object the screen's size.
  static Canvas& AddTo(SceneObject& object, int sortOrder, RenderMode mode = RenderMode::ScreenSpaceCamera);
  /// Screen pixels to the canvas unit.
  static float PixelsPerUnit();
  /// From the world positions of widgets to screen pixels.
  static Affine WorldToScreen();

  /// Overlay canvases lie over camera canvases, and within each kind higher orders over lower ones.
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  int sortOrder = 0;
  /// Of a camera canvas: the camera that draws it. Without one, whichever camera draws the board does.
  Ref<Camera> worldCamera;

  /// Whether it is drawn, and so can be touched. A canvas of a camera that no base camera draws is neither.
  bool IsDrawn() const;
  /// Among camera canvases, those of a camera later in the stack lie over those of earlier ones.
  bool LiesUnder(const Canvas& other) const;
};

}  // namespace engine
