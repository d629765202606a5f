/*
 * Passes the sprite on only when one is set.
 */
#include "engine/draw/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter, const Pen& pen) const {
  if (sprite) painter.DrawPicture(sprite, Rect::Around(Vec2(0), Size()), pen);
}

}  // namespace engine
