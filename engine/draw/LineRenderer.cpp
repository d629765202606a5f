/*
 * Strokes the world points through the main camera, which isn't asked for when there are none.
 */
#include "engine/draw/LineRenderer.h"

#include "engine/draw/Camera.h"

namespace engine {

void LineRenderer::Draw(Painter& painter, const Pen& pen) const {
  if (!points.empty()) painter.DrawLine(points, width, {Camera::Main()->WorldToScreen(), pen.tint});
}

}  // namespace engine
