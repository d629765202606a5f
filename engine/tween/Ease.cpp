/*
 * Bends linear progress into an eased one, using Tweeny's curves between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace engine {

float Eased(Ease ease, float progress) {
  using tweeny::easing;
  // Progress outside the range is held at the ends, which are exact for every ease.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return progress;
    case Ease::InQuad:
      return easing::quadraticIn.run(progress, 0.f, 1.f);
    case Ease::OutQuad:
      return easing::quadraticOut.run(progress, 0.f, 1.f);
    case Ease::InOutSine:
      return easing::sinusoidalInOut.run(progress, 0.f, 1.f);
    // The back curves leave the range from 0 to 1 on their way.
    case Ease::InBack:
      return easing::backIn.run(progress, 0.f, 1.f);
    case Ease::OutBack:
      return easing::backOut.run(progress, 0.f, 1.f);
    // Stays at 0 until the check above jumps to 1 at the end.
    case Ease::Step:
      break;
  }
  return 0;
}

}  // namespace engine
