#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps its object's children in rows from the top, and the object just large enough for them.
class Grid : public Component {
 public:
  Grid(int columns, Vec2 cellSize, Vec2 spacing = Vec2(0), Vec2 padding = Vec2(0))
      : columns_(columns), cellSize_(cellSize), spacing_(spacing), padding_(padding) {}

 protected:
  void OnAnimate() override;

 private:
  int columns_;
  Vec2 cellSize_;
  Vec2 spacing_;
  Vec2 padding_;
};

}  // namespace engine
