#pragma once

#include "engine/draw/Drawable.h"

namespace engine {

/// A picture on the board, centred on its object.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Picture picture = {}, int order = 0) : sprite(std::move(picture)) { sortingOrder = order; }

  Picture sprite;
  float pixelsPerUnit = 256;

  /// Before the object's scale.
  Vec2 Size() const { return sprite.Size() / pixelsPerUnit; }
  void Draw(Painter& painter, const Pen& pen) const override;
};

}  // namespace engine
