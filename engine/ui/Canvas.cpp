/*
 * Works out the scale between canvas units and screen pixels, and which canvas lies over which.
 * Sizing, drawing positions and hit tests share `PixelsPerUnit`, so they must be given the same
 * reference size to agree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/draw/Camera.h"

namespace engine {

Canvas& Canvas::AddTo(SceneObject& object, int sortOrder, RenderMode mode, Vec2 referenceSize) {
  object.SetSize(App().GetScreen().Size() / PixelsPerUnit(referenceSize));
  auto& canvas = object.Add<Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.renderMode = mode;
  canvas.referenceSize_ = referenceSize;
  return canvas;
}

float Canvas::PixelsPerUnit(Vec2 referenceSize) {
  // The tighter side decides. A 1080 x 2400 screen gives 1 and 1.25, so a unit is 1 pixel and the
  // sheet becomes 1080 x 2400 units.
  const Vec2 fit = App().GetScreen().Size() / referenceSize;
  return glm::min(fit.x, fit.y);
}

Affine Canvas::WorldToScreen(Vec2 referenceSize) {
  const float scale = PixelsPerUnit(referenceSize);
  // Canvas y grows upwards and pixel y downwards, hence the minus.
  return {{scale, 0}, {0, -scale}, App().GetScreen().Size() / 2.f};
}

Vec2 Canvas::ReferenceSizeOf(const SceneObject& object) {
  const auto* canvas = object.GetInParents<Canvas>();
  return canvas ? canvas->referenceSize_ : kReferenceSize;
}

namespace {

int StackPlaceOf(const Canvas& canvas) {
  // Place 0 stands for canvases without a camera of their own; a negative place means not drawn.
  if (canvas.renderMode == Canvas::RenderMode::ScreenSpaceOverlay || !canvas.worldCamera) return 0;
  return canvas.worldCamera->StackPlace();
}

}  // namespace

bool Canvas::IsDrawn() const { return StackPlaceOf(*this) >= 0; }

bool Canvas::LiesUnder(const Canvas& other) const {
  if (renderMode != other.renderMode) return renderMode == RenderMode::ScreenSpaceCamera;
  if (const int place = StackPlaceOf(*this), otherPlace = StackPlaceOf(other); place != otherPlace) {
    return place < otherPlace;
  }
  return sortOrder < other.sortOrder;
}

}  // namespace engine
