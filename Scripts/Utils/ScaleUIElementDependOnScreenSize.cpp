/*
 * Subtracts `minusVal` from the scale once, at start, on wide screens: 1 becomes 0.8 by default.
 */
#include "Scripts/Utils/ScaleUIElementDependOnScreenSize.h"

#include "Scripts/Utils/ScreenShape.h"
#include "engine/scene/SceneObject.h"

namespace Utils {

void ScaleUIElementDependOnScreenSize::OnStart() {
  if (IsWideScreen()) Object().SetScale(Object().Scale() - minusVal);
}

}  // namespace Utils
