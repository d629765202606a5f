#pragma once

#include "engine/draw/Target.h"

namespace engine {

/// The way from a `Target` to a window's pixels.
class Display {
 public:
  virtual ~Display() = default;

  virtual Target& GetTarget() = 0;
  /// The window's real resolution.
  virtual Vec2 Size() = 0;
  /// The next frame goes in `view`, with black bars around it.
  virtual void SetView(const PixelBox& view) = 0;
  virtual void Present() = 0;
};

}  // namespace engine
