#include "scenes/board/Backdrop.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"

namespace scenes {

using namespace engine;

void Backdrop::OnAnimate() {
  if (!picture->sprite) return;
  const Vec2 screen = App().GetScreen().Size();
  const float unitsPerScreenPixel = 2 * zoom->DefaultOrthographicSize / screen.y;
  const float natural = picture->pixelsPerUnit * Canvas::PixelsPerUnit() * unitsPerScreenPixel;

  const Camera& camera = *zoom->mainCam;
  const Vec2 halfView = screen / screen.y * camera.orthographicSize;
  const Vec2 needed = 2.f * (glm::abs(camera.Position()) + halfView) / picture->Size();
  Object().SetScale(std::max({natural, needed.x, needed.y}));
}

}  // namespace scenes
