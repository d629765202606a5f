#pragma once

#include <span>
#include <vector>

#include "engine/draw/Target.h"

namespace engine {

/// How much of each pixel a line covers. The line is painted through it in one go, so that its edges stay smooth and
/// its colour even however often it runs over itself.
class LineMask {
 public:
  static constexpr int kPatchHeight = 16;

  void Resize(int width, int height);
  /// Replaces the last line. `radius` is in pixels.
  void Trace(std::span<const Vec2> points, const Affine& toPixels, float radius);

  /// They don't overlap, and hold every covered pixel.
  std::span<const PixelBox> Patches() const { return patches_; }
  /// From 0 to 255. A few bytes past a row's end may be read.
  const std::uint8_t* Row(int y) const { return cover_.data() + std::ptrdiff_t{y} * whole_.right; }

 private:
  std::uint8_t* WritableRow(int y) { return cover_.data() + std::ptrdiff_t{y} * whole_.right; }
  void AddStroke(Vec2 from, Vec2 to, float radius);
  void CollectPatches();

  PixelBox whole_;
  int tileColumns_ = 0;
  std::vector<std::uint8_t> cover_;
  std::vector<std::uint8_t> touchedTiles_;
  std::vector<PixelBox> patches_;
};

}  // namespace engine
