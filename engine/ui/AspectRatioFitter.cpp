#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

namespace engine {

void AspectRatioFitter::Apply() {
  const SceneObject* parent = Object().Parent();
  if (aspectMode != AspectMode::FitInParent || !parent) return;
  const Vec2 room = parent->Size();
  const float ratio = std::max(aspectRatio, 0.f);
  Vec2 size{room.x, ratio > 0 ? room.x / ratio : 0};
  if (size.y > room.y) size = {room.y * ratio, room.y};
  // Hung on the parent's corners, so that it still fits in between if the parent is resized before the next frame.
  Object().SetAnchors(Vec2(0), Vec2(1)).SetSize(size - room).SetLocalPosition(Vec2(0));
}

}  // namespace engine
