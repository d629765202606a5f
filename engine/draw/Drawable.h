#pragma once

#include "engine/draw/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that is seen. Under a `Canvas` it is drawn in tree order; elsewhere it is on the board, seen through
/// the camera, and drawn by its sorting order and then in tree order.
class Drawable : public Component {
 public:
  Color color;
  int sortingOrder = 0;

  /// `pen` is in the object's space and already holds `color`.
  virtual void Draw(Painter& painter, const Pen& pen) const = 0;
};

}  // namespace engine
