#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

/// Red in the lowest byte and opacity in the highest. The colours are multiplied by the opacity, so that filtering
/// leaves no dark fringes.
using Rgba = std::uint32_t;

Rgba Premultiplied(Color color);

/// A block of pixels, top row first and with no gaps between the rows.
class Bitmap {
 public:
  Bitmap() = default;
  /// Transparent.
  Bitmap(int width, int height);
  /// Takes over a surface whose colours are not yet multiplied by their opacity. Null gives an empty bitmap.
  static Bitmap Adopt(SDL_Surface* surface);
  /// Its columns as rows: a quarter turn and a mirror at once.
  Bitmap Transposed() const;
  /// Each channel times the tint's, in 255ths, rounded as a target rounds a tinted drawing.
  Bitmap Tinted(Rgba tint) const;

  explicit operator bool() const { return surface_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }
  std::size_t Bytes() const { return sizeof(Rgba) * width_ * height_; }
  /// True only if it is known that nothing shines through.
  bool IsOpaque() const { return opaque_; }
  /// Around every pixel that isn't wholly transparent, in pixels from the top-left; of no size if there is none.
  /// Worked out when first asked for, and again once the pixels may have changed.
  Rect Ink() const;
  Rgba* Row(int y) {
    ink_.reset();
    return pixels_ + std::ptrdiff_t{y} * width_;
  }
  const Rgba* Row(int y) const { return pixels_ + std::ptrdiff_t{y} * width_; }
  SDL_Surface* Surface() const { return surface_.get(); }

  /// The graphics card's copy, made by the first drawing that needs it and freed with the bitmap.
  mutable std::shared_ptr<void> texture;

 private:
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };
  explicit Bitmap(SDL_Surface* surface);

  std::unique_ptr<SDL_Surface, FreeSurface> surface_;
  Rgba* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
  mutable std::optional<Rect> ink_;
};

}  // namespace engine
