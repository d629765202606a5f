/*
 * Draws the text in the object's local rectangle, unless it is empty.
 */
#include "engine/ui/Text.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Text::Draw(Painter& painter, const Pen& pen) const {
  if (!text.empty()) painter.DrawText(text, style, Object().LocalRect(), pen);
}

}  // namespace engine
