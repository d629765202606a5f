/*
 * Measures the view and the sprite in world units at start and sets the scale from their ratio.
 */
#include "Scripts/Utils/SpriteStretch.h"

#include "engine/core/Application.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Utils {

using namespace engine;

constexpr float kMargin = 0.3f;

void SpriteStretch::OnStart() {
  const Ref camera = Camera::Main();
  const Ref renderer = Object().Get<SpriteRenderer>();
  if (!renderer->sprite) return;
  const Vec2 view = 2.f * camera->ScreenToWorld({App().GetScreen().width, 0});
  const Vec2 spriteSize = Object().ToWorld().Bounds(Rect::Around(Vec2(0), renderer->Size())).Size();
  // For a 10 by 20 view and a 4 by 4 sprite, the margin gives 2.425 and 4.925, and the smaller is
  // used for both axes.
  const Vec2 scale = (view - (KeepAspectRatio ? kMargin : 0)) / spriteSize;
  Object().SetScale(KeepAspectRatio ? Vec2(glm::min(scale.x, scale.y)) : scale);
}

}  // namespace Utils
