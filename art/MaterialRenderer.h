#pragma once

#include <optional>
#include <vector>

#include "art/Material.h"
#include "engine/draw/SpriteRenderer.h"

namespace art {

/// A sprite that is drawn once through each of its materials, with that material's main texture in its place, if it has
/// one. Without materials it is a plain sprite.
class MaterialRenderer : public engine::SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;

  /// Its own copies, so that changing them changes no other object. An entry may be missing.
  std::vector<std::optional<Material>> materials;

  void Draw(engine::Painter& painter, const engine::Pen& pen) const override;
};

}  // namespace art
