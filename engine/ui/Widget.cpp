/*
 * Takes a widget's rectangle through the world to screen pixels, at the scale of the canvas that
 * holds it, and fills visible colour rectangles.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

namespace engine {

Rect Widget::ScreenRect() const {
  const Affine toScreen = Canvas::WorldToScreen(Canvas::ReferenceSizeOf(Object())) * Object().ToWorld();
  return toScreen.Bounds(Object().LocalRect());
}

void ColorRect::Draw(Painter& painter, const Pen& pen) const {
  if (pen.tint.a > 0) painter.FillRect(Object().LocalRect(), pen);
}

}  // namespace engine
