#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

namespace engine {

Rect Widget::ScreenRect() const { return (Canvas::WorldToScreen() * Object().ToWorld()).Bounds(Object().LocalRect()); }

void ColorRect::Draw(Painter& painter, const Pen& pen) const {
  if (pen.tint.a > 0) painter.FillRect(Object().LocalRect(), pen);
}

}  // namespace engine
