#pragma once

#include <vector>

#include "engine/draw/Drawable.h"

namespace engine {

class Canvas;

/// Draws the scene tree: the board, and over it the canvases. It changes nothing in the tree.
class DrawPass {
 public:
  void Draw(Painter& painter);

 private:
  struct BoardItem {
    const Drawable* drawable;
    Pen pen;
    std::size_t place;
  };
  struct CanvasItem {
    const Canvas* canvas;
    std::size_t place;
  };
  void Collect(const SceneObject& object, const Pen& parent);
  void DrawWidgets(const SceneObject& object, const Pen& pen, Painter& painter) const;

  std::vector<BoardItem> board_;
  std::vector<CanvasItem> canvases_;
};

}  // namespace engine
