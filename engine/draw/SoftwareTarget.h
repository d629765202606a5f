#pragma once

#include <array>
#include <vector>

#include "engine/draw/Target.h"

namespace engine {

/// Draws into memory. It needs no display.
class SoftwareTarget : public Target {
 public:
  /// Draws first whatever waits.
  const Bitmap& Frame() {
    Settle();
    return frame_;
  }

  void Begin(int width, int height) override;
  void Clip(const PixelBox& box) override { clip_ = box; }
  void Fill(const PixelBox& box, Rgba color) override;
  void Draw(const Bitmap& bitmap, const Quad& quad) override;
  void Draw(const LineMask& mask, Rgba color) override;
  void End() override { Settle(); }

 private:
  /// An opaque picture over the whole frame, which waits for the next drawing: a later one may cover it as well.
  struct Cover {
    const Bitmap* bitmap = nullptr;
    Quad quad;
    PixelBox box;
  };

  /// The clear waits for the first drawing, which may cover the whole frame with opaque pixels and so make it needless;
  /// so does an opaque fill of the whole frame, which then stands for the clear.
  void ClearIfDue();
  /// Does what waits: the cover, or else the clear.
  void Settle();
  const Rgba* FrameEnd() const { return frame_.Row(frame_.Height()); }
  bool CoversFrame(const PixelBox& box) const {
    return box.Width() == frame_.Width() && box.Height() == frame_.Height();
  }
  /// A row of the bitmap, already filtered to the quad's width.
  struct StretchedRow {
    int y = -1;
    std::vector<Rgba> pixels;
  };
  void DrawUpright(const Bitmap& bitmap, const Quad& quad, const PixelBox& box, const Affine& toSource);
  void DrawTurned(const Bitmap& bitmap, const Quad& quad, const PixelBox& box, const Affine& toSource);
  const Rgba* Stretched(const Bitmap& bitmap, int y, int count);

  void DrawNow(const Bitmap& bitmap, const Quad& quad, const PixelBox& box);

  Bitmap frame_;
  bool clearDue_ = false;
  Rgba clearColour_ = 0;
  Cover cover_;
  PixelBox clip_;
  /// For each pixel across an upright quad: the two columns it lies between, and the share of the second.
  std::vector<int> leftColumns_;
  std::vector<int> rightColumns_;
  std::vector<std::uint32_t> shares_;
  /// An even row and an odd one.
  std::array<StretchedRow, 2> rows_;
};

}  // namespace engine
