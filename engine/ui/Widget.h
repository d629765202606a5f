#pragma once

#include "engine/draw/Drawable.h"

namespace engine {

/// Something on a canvas that takes up its object's rectangle.
class Widget : public Drawable {
 public:
  /// A touch inside the rectangle goes to this widget or the button around it, and not to what lies below.
  bool blocksTouches = false;
  /// The object's children are neither seen nor touched outside the rectangle.
  bool clipsChildren = false;

  void Draw(Painter& /*painter*/, const Pen& /*pen*/) const override {}
  /// The rectangle in screen pixels.
  Rect ScreenRect() const;
};

/// A rectangle of one colour.
class ColorRect : public Widget {
 public:
  explicit ColorRect(Color fill) { color = fill; }
  void Draw(Painter& painter, const Pen& pen) const override;
};

}  // namespace engine
