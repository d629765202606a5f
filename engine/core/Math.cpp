/*
 * Steps values towards a target and builds, inverts and applies plane maps.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // Equal points return here when `maxStep` is zero or more, which avoids dividing by zero.
  return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  const float sine = std::sin(degrees * kRadiansPerDegree);
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
  // `inverse.origin` is still zero here, so the product applies only the linear part.
  inverse.origin = -(inverse * origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // A 2 by 1 rectangle turned by 90 degrees gets the size 1 by 2.
  return Rect::Around(*this * rect.Centre(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

}  // namespace engine
