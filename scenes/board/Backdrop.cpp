/*
 * Rescales the picture on each animation step to its natural size in the default view, or larger
 * where the screen needs it.
 */
#include "scenes/board/Backdrop.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"

namespace scenes {

using namespace engine;

void Backdrop::OnAnimate() {
  if (!picture->sprite) return;
  const Camera& camera = *zoom->mainCam;
  // The orthographic size is half the view's height: 7 over 1400 pixels gives 0.01 units a pixel.
  // Using the default size, not the current one, lets the camera's zoom show.
  const float unitsPerScreenPixel = 2 * zoom->DefaultOrthographicSize / camera.ViewPixels().Size().y;
  const float natural = picture->pixelsPerUnit * Canvas::PixelsPerUnit() * unitsPerScreenPixel;

  // The whole screen, not only the view, must lie on the picture.
  const Vec2 corner =
      glm::max(glm::abs(camera.ScreenToWorld(Vec2(0))), glm::abs(camera.ScreenToWorld(App().GetScreen().Size())));
  // The picture is centred on the origin, so a corner at 4 needs a width of 8; a picture 5 wide is
  // scaled by 1.6.
  const Vec2 needed = 2.f * corner / picture->Size();
  Object().SetScale(std::max({natural, needed.x, needed.y}));
}

}  // namespace scenes
