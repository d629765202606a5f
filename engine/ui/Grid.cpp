/*
 * Places the active children cell by cell at every `OnAnimate`, then sizes the object to the rows
 * used.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

void Grid::OnAnimate() {
  const Vec2 pitch = cellSize_ + spacing_;
  int placed = 0;
  for (const auto& child : Object().Children()) {
    if (!child->ActiveSelf() || child->IsDoomed()) continue;
    const Vec2 fromTopLeft = padding_ + cellSize_ / 2.f + pitch * Vec2(placed % columns_, placed / columns_);
    child->SetAnchor({0, 1}).SetSize(cellSize_).SetLocalPosition({fromTopLeft.x, -fromTopLeft.y});
    ++placed;
  }
  // Rounds up: 7 children in 3 columns take 3 rows. An empty grid keeps one row.
  const int rows = std::max(1, (placed + columns_ - 1) / columns_);
  Object().SetSize(pitch * Vec2(columns_, rows) - spacing_ + 2.f * padding_);
}

}  // namespace engine
