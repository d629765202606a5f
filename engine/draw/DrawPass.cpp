/*
 * Walks the tree once to collect what is shown, then paints the background, the sorted board and
 * the sorted canvases. Collect works out the pen of each board item on the way down and stops at a
 * canvas, whose contents DrawWidgets paints later in a walk of its own. The two lists are refilled
 * by every Draw and hold plain pointers into the tree, so the tree must not change while they are
 * in use.
 */
#include "engine/draw/DrawPass.h"

#include <algorithm>

#include "engine/draw/Camera.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {

void DrawPass::Draw(Painter& painter) {
  const Camera* camera = Camera::Main();
  board_.clear();
  canvases_.clear();
  // Needed even without a camera, because the same walk finds the canvases.
  Collect(Tree().Root(), {camera ? camera->WorldToScreen() : Affine(), {}});

  painter.FillRect({Vec2(0), App().GetScreen().Size()}, {{}, camera ? camera->background : Color::Hex(0)});
  if (camera) {
    // The sort may reorder equals, so the place in the walk breaks ties and preserves tree order.
    std::ranges::sort(board_, {},
                      [](const BoardItem& item) { return std::pair(item.drawable->sortingOrder, item.place); });
    for (const BoardItem& item : board_) item.drawable->Draw(painter, item.pen);
  }
  std::ranges::sort(canvases_, [](const CanvasItem& a, const CanvasItem& b) {
    return a.canvas->LiesUnder(*b.canvas) || (!b.canvas->LiesUnder(*a.canvas) && a.place < b.place);
  });
  for (const CanvasItem& item : canvases_) {
    const SceneObject& sheet = item.canvas->Object();
    // DrawWidgets tints only the children it descends to, so the pen for the sheet must hold the
    // sheet's own tint from the start.
    DrawWidgets(sheet, {Canvas::WorldToScreen(item.canvas->ReferenceSize()) * sheet.ToWorld(), sheet.tint}, painter);
  }
}

void DrawPass::Collect(const SceneObject& object, const Pen& parent) {
  if (!object.IsShown()) return;
  if (const auto* canvas = object.Get<Canvas>()) {
    if (canvas->IsDrawn()) canvases_.push_back({canvas, canvases_.size()});
    return;
  }
  const Pen pen = parent.Placed(object.ToParent()).Tinted(object.tint);
  for (const auto& component : object.Components()) {
    if (const auto* drawable = dynamic_cast<const Drawable*>(component.get())) {
      board_.push_back({drawable, pen.Tinted(drawable->color), board_.size()});
    }
  }
  for (const auto& child : object.Children()) Collect(*child, pen);
}

void DrawPass::DrawWidgets(const SceneObject& object, const Pen& pen, Painter& painter) const {
  // No opacity in the pen ends the drawing of the whole subtree.
  if (pen.tint.a <= 0) return;
  bool clips = false;
  for (const auto& component : object.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    if (!drawable) continue;
    drawable->Draw(painter, pen.Tinted(drawable->color));
    const auto* widget = dynamic_cast<const Widget*>(drawable);
    clips |= widget && widget->clipsChildren;
  }
  // Pushed after the object's own drawables, so that only its children are cut off.
  if (clips) painter.PushClip(pen.toScreen.Bounds(object.LocalRect()));
  for (const auto& child : object.Children()) {
    if (child->IsShown()) DrawWidgets(*child, pen.Placed(child->ToParent()).Tinted(child->tint), painter);
  }
  if (clips) painter.PopClip();
}

}  // namespace engine
