/*
 * Draws a sprite once for each material present, in list order, so later ones lie on top.
 */
#include "art/MaterialRenderer.h"

namespace art {

using namespace engine;

void MaterialRenderer::Draw(Painter& painter, const Pen& pen) const {
  if (materials.empty()) return SpriteRenderer::Draw(painter, pen);
  for (const auto& material : materials) {
    if (!material) continue;
    const auto main = material->slots.find(Material::kMainTexture);
    // Without a main slot there is no offset to apply; a slot without a texture still scrolls the
    // sprite's own picture.
    if (main == material->slots.end()) {
      SpriteRenderer::Draw(painter, pen);
    } else if (const Picture& texture = main->second.texture ? main->second.texture : sprite) {
      painter.DrawScrolled(texture, Rect::Around(Vec2(0), Size()), main->second.offset, pen);
    }
  }
}

}  // namespace art
