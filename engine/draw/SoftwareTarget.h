#pragma once

#include <array>
#include <vector>

#include "engine/draw/Target.h"

namespace engine {

/// Draws into memory. It needs no display.
class SoftwareTarget : public Target {
 public:
  const Bitmap& Frame() const {
    ClearIfDue();
    return frame_;
  }

  void Begin(int width, int height) override;
  void Clip(const PixelBox& box) override { clip_ = box; }
  void Fill(const PixelBox& box, Rgba color) override;
  void Draw(const Bitmap& bitmap, const Quad& quad) override;
  void Draw(const LineMask& mask, Rgba color) override;

 private:
  /// The clear waits for the first drawing, which may cover the whole frame with opaque pixels and so make it needless.
  void ClearIfDue() const;
  /// A row of the bitmap, already filtered to the quad's width.
  struct StretchedRow {
    int y = -1;
    std::vector<Rgba> pixels;
  };
  void DrawUpright(const Bitmap& bitmap, const Quad& quad, const PixelBox& box, const Affine& toSource);
  void DrawTurned(const Bitmap& bitmap, const Quad& quad, const PixelBox& box, const Affine& toSource);
  const Rgba* Stretched(const Bitmap& bitmap, int y, int count);

  mutable Bitmap frame_;
  mutable bool clearDue_ = false;
  PixelBox clip_;
  /// For each pixel across an upright quad: the two columns it lies between, and the share of the second.
  std::vector<int> leftColumns_;
  std::vector<int> rightColumns_;
  std::vector<std::uint32_t> shares_;
  /// An even row and an odd one.
  std::array<StretchedRow, 2> rows_;
};

}  // namespace engine
