#pragma once

#include <vector>

#include "engine/draw/Drawable.h"

namespace engine {

/// A smooth line on the board. Its points are in the world, so it stays put when its object moves.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec2> points;
  float width = 0.1f;

  void Draw(Painter& painter, const Pen& pen) const override;
};

}  // namespace engine
