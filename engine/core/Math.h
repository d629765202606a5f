#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kRadiansPerDegree = 0.017453292519943295f;

/// Steps at most `maxStep` towards `to`, and lands on it exactly when it is that close.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

/// A map of the plane: where the two unit vectors and the origin go. `a * b` applies `b` first.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));
  Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Affine operator*(const Affine& b) const { return {x * b.x.x + y * b.x.y, x * b.y.x + y * b.y.y, *this * b.origin}; }
  bool operator==(const Affine&) const = default;
  /// A map that flattens the plane has no inverse; it gets one that sends everything to the origin.
  Affine Inverse() const;
  /// The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace engine
