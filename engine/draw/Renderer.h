#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/BitmapCache.h"
#include "engine/draw/DrawPass.h"
#include "engine/draw/LineMask.h"
#include "engine/draw/Painter.h"
#include "engine/draw/SvgWorker.h"
#include "engine/draw/Typesetter.h"

namespace engine {

/// The painter behind the window and behind snapshots. It rasterises pictures and texts for the size at which they
/// are seen, keeps them, and hands them to a `Target`. Sizes come in steps, so that a zoom needs only a few.
class Renderer : private Painter {
 public:
  enum class Mode {
    /// What is drawn depends on the scene alone, however long that takes.
    Exact,
    /// No frame waits for a big picture: another size of it stands in until a second thread has made the right one.
    Prompt,
  };

  /// `target` must outlive the renderer.
  Renderer(Target& target, Mode mode);

  /// Draws the current run's screen, scaled to this many pixels.
  void Draw(int width, int height);
  /// In `Mode::Prompt`, makes the letters and starts on every picture among the assets, for frames of this size.
  void PrepareAhead(int width, int height);
  /// False while pictures are still being made, also those of pictures that stay put and wait for their own size.
  bool IsSettled() const { return (!worker_ || worker_->IsIdle()) && waitingForOwnSize_ == 0; }

 private:
  /// Where the three parts of a nine-slice begin and end, along one axis.
  using Cuts = std::array<float, 4>;
  struct Slices {
    Cuts x;
    Cuts y;
  };

  void FillRect(const Rect& area, const Pen& pen) override;
  void DrawPicture(const Picture& picture, const Rect& area, const Pen& pen) override;
  void DrawSliced(const Picture& picture, const Rect& area, Vec2 border, const Pen& pen) override;
  void DrawScrolled(const Picture& picture, const Rect& area, Vec2 offset, const Pen& pen) override;
  void DrawLine(std::span<const Vec2> points, float width, const Pen& pen) override;
  void DrawText(std::string_view text, const TextStyle& style, const Rect& area, const Pen& pen) override;
  void PushClip(const Rect& screenArea) override;
  void PopClip() override;

  void SetSize(int width, int height);
  /// From the unit square, with y down, to the pixels of `area`.
  Affine PlaceOf(const Rect& area, const Pen& pen) const;
  bool IsSeen(const Affine& place, const Pen& pen) const;
  /// The scale to rasterise at, for something of `size` units that is seen at `scale` pixels to the unit.
  float StepFor(float scale, Vec2 size) const;
  const Bitmap& BitmapOf(const Picture& picture, float scale);
  /// A raster made for exactly this place, upright or in a quarter turn, once the picture has been seen there for a
  /// few frames; null until then, or if the place is slanted or stretched. `place` becomes its upright place.
  const Bitmap* SettledBitmapOf(const Picture& picture, Affine& place, std::uint64_t& subject);
  /// A tinted copy of a raster of its own size, once the picture has been seen with that tint for a few frames; null
  /// until then. Many shadows are one picture in one tint, and a copy is laid over the board at half the cost.
  const Bitmap* SettledTintOf(const Bitmap& bitmap, std::uint64_t subject, Rgba tint);
  void DrawWhole(const Bitmap& bitmap, Affine place, const Pen& pen, bool atNaturalScale);
  /// `source` is in the bitmap's pixels, and `parts` in the space that `place` maps to the target's.
  void DrawSlices(const Bitmap& bitmap, const Slices& source, const Slices& parts, const Affine& place, const Pen& pen);
  bool IsNatural(const Affine& place, Vec2 size) const;

  Target& target_;
  DrawPass pass_;
  BitmapCache cache_;
  Typesetter typesetter_;
  LineMask lineMask_;
  /// One white pixel in a transparent rim: the smooth edges of a turned rectangle.
  Bitmap speck_{3, 3};
  std::unique_ptr<SvgWorker> worker_;
  Affine screenToPixels_;
  /// Pixels to the canvas unit: the scale at which the interface's pictures are seen.
  float naturalScale_ = 1;
  float pixelCount_ = 0;
  std::vector<PixelBox> clips_;
  /// Where a picture was seen last at one scale, and since which draw.
  struct Settling {
    float scale = 0;
    std::int64_t since = 0;
  };
  std::unordered_map<std::uint64_t, Settling> settling_;
  /// The tint that a picture of its own size was seen in last, and since which draw.
  struct Tinting {
    Rgba tint = 0;
    std::int64_t since = 0;
  };
  std::unordered_map<std::uint64_t, Tinting> tinting_;
  std::int64_t draws_ = 0;
  /// Of the last draw.
  int waitingForOwnSize_ = 0;
};

}  // namespace engine
