#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;

/// Makes its object a sheet of widgets that covers the screen, with its origin in the middle. The sheet is at least its
/// reference size in canvas units, 1080 x 1920 unless told otherwise, and longer or wider on a screen of another shape:
/// the unit grows and shrinks with the screen. Canvases don't nest.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
  static constexpr Vec2 kReferenceSize{1080, 1920};

  /// Adds a canvas to `object` and gives the object the screen's size in the units of `referenceSize`.
  static Canvas& AddTo(SceneObject& object, int sortOrder, RenderMode mode = RenderMode::ScreenSpaceCamera,
                       Vec2 referenceSize = kReferenceSize);
  /// Screen pixels to the unit of a canvas of `referenceSize`.
  static float PixelsPerUnit(Vec2 referenceSize = kReferenceSize);
  /// From the world positions of widgets on a canvas of `referenceSize` to screen pixels.
  static Affine WorldToScreen(Vec2 referenceSize = kReferenceSize);
  /// The reference size of the canvas that holds `object`, or the usual one if none does.
  static Vec2 ReferenceSizeOf(const SceneObject& object);

  Vec2 ReferenceSize() const { return referenceSize_; }
  /// Overlay canvases lie over camera canvases, and within each kind higher orders over lower ones.
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  int sortOrder = 0;
  /// Of a camera canvas: the camera that draws it. Without one, whichever camera draws the board does.
  Ref<Camera> worldCamera;

  /// Whether it is drawn, and so can be touched. A canvas of a camera that no base camera draws is neither.
  bool IsDrawn() const;
  /// Among camera canvases, those of a camera later in the stack lie over those of earlier ones.
  bool LiesUnder(const Canvas& other) const;

 private:
  Vec2 referenceSize_ = kReferenceSize;
};

}  // namespace engine
