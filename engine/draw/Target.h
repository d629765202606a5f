#pragma once

#include <algorithm>

#include "engine/draw/Bitmap.h"

namespace engine {

class LineMask;

/// Whole pixels, from `left` and `top` up to but without `right` and `bottom`.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  /// The pixels whose centres lie in `area`. Areas that share an edge get boxes that share one.
  static PixelBox Of(const Rect& area) {
    return {Edge(area.min.x), Edge(area.min.y), Edge(area.max.x), Edge(area.max.y)};
  }
  /// The first pixel whose centre lies past `at`.
  static int Edge(float at) {
    constexpr float kFarAway = 1e6f;
    return static_cast<int>(glm::floor(at > -kFarAway ? std::min(at + 0.5f + kTieBreak, kFarAway) : -kFarAway));
  }
  /// Layouts often put an edge right on a pixel's centre, where rounding errors would open a seam.
  static constexpr float kTieBreak = 0.013f;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  PixelBox Within(const PixelBox& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  }
};

/// A part of a bitmap and where it goes.
struct Quad {
  /// In the bitmap's pixels.
  Rect source;
  /// From the unit square, whose origin is the source's top-left corner, to the target's pixels.
  Affine place;
  Rgba tint = 0xffffffff;
};

/// Where the pixels end up: memory or the graphics card. Both give the same picture.
class Target {
 public:
  virtual ~Target() = default;

  /// Starts a black picture of this size, with no clip.
  virtual void Begin(int width, int height) = 0;
  /// `box` lies within the picture.
  virtual void Clip(const PixelBox& box) = 0;
  virtual void Fill(const PixelBox& box, Rgba color) = 0;
  /// Filtered bilinearly, over the pixels whose centres the quad covers.
  virtual void Draw(const Bitmap& bitmap, const Quad& quad) = 0;
  virtual void Draw(const LineMask& mask, Rgba color) = 0;
  /// Ends the picture. A target may hold drawing back until then, so what it was given must live that long.
  virtual void End() {}
};

}  // namespace engine
