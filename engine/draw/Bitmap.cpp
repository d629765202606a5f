/*
 * Turns colours and SDL surfaces into blocks of pixels with their colours multiplied by opacity,
 * and makes turned and tinted blocks from those. The private constructor takes ownership of a
 * surface and keeps its pixel pointer and size at hand. Adopt settles the opaque flag by looking
 * at the pixels, and the derived blocks inherit it. The ink box is worked out on demand and holds
 * until a writable row is handed out.
 */
#include "engine/draw/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <new>
#include <span>

namespace engine {

Rgba Premultiplied(Color color) {
  // NaN fails the comparison and so becomes 0, as a negative value does.
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
  const float alpha = unit(color.a) * 255;
  // Red 0.5 at opacity 0.5 gives 0.5 * 127.5 + 0.5, cut to 64. The opacity goes through the same
  // rounding as byte(1), here 128, so no colour can exceed it.
  const auto byte = [&](float channel) { return static_cast<Rgba>(unit(channel) * alpha + 0.5f); };
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(1) << 24;
}

void Bitmap::FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface) {
  if (!surface) throw std::bad_alloc();
  pixels_ = static_cast<Rgba*>(surface->pixels);
  width_ = surface->w;
  height_ = surface->h;
}

Bitmap::Bitmap(int width, int height)
    : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ABGR8888)) {
}

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
  if (!surface) return {};
  Bitmap bitmap(surface);
  if (surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
    // The bitmap already owns the surface, which is therefore freed both when the converted one
    // replaces it and when a failed conversion throws.
    bitmap = Bitmap(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0));
  }
  // The SVG reader's rounding leaves a shape that ends at the picture's edge a trace short of covering it.
  constexpr Rgba kAsGoodAsOpaque = 252;
  bitmap.opaque_ = true;
  for (Rgba& pixel : std::span(bitmap.pixels_, bitmap.Bytes() / sizeof(Rgba))) {
    const Rgba alpha = pixel >> 24;
    if (alpha >= kAsGoodAsOpaque) {
      pixel |= 0xff000000;
      continue;
    }
    bitmap.opaque_ = false;
    // Rounded to the nearest: 200 at opacity 128 becomes (25600 + 127) / 255 = 100.
    const auto scaled = [&](int shift) { return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift; };
    pixel = scaled(0) | scaled(8) | scaled(16) | alpha << 24;
  }
  return bitmap;
}

Rect Bitmap::Ink() const {
  if (ink_) return *ink_;
  if (opaque_ || !*this) return *(ink_ = Rect{Vec2(0), Size()});
  int left = width_;
  int right = 0;
  int top = height_;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    const Rgba* row = Row(y);
    const auto inked = [](Rgba pixel) { return pixel != 0; };
    const Rgba* first = std::find_if(row, row + width_, inked);
    if (first == row + width_) continue;
    // The backward search stops at `first` at the latest, and base() is one beyond its find: ink
    // at 2 and 5 gives 2 and 6.
    const Rgba* last =
        std::find_if(std::make_reverse_iterator(row + width_), std::make_reverse_iterator(first), inked).base();
    left = std::min(left, static_cast<int>(first - row));
    right = std::max(right, static_cast<int>(last - row));
    top = std::min(top, y);
    bottom = y + 1;
  }
  return *(ink_ = bottom > 0 ? Rect{Vec2(left, top), Vec2(right, bottom)} : Rect{});
}

Bitmap Bitmap::Transposed() const {
  if (!*this) return {};
  Bitmap turned(height_, width_);
  // In small squares, so that both the rows read and the rows written stay in the cache.
  constexpr int kSquare = 32;
  for (int top = 0; top < height_; top += kSquare) {
    for (int left = 0; left < width_; left += kSquare) {
      for (int y = top; y < std::min(top + kSquare, height_); ++y) {
        for (int x = left; x < std::min(left + kSquare, width_); ++x) turned.Row(x)[y] = Row(y)[x];
      }
    }
  }
  turned.opaque_ = opaque_;
  return turned;
}

Bitmap Bitmap::Tinted(Rgba tint) const {
  if (!*this) return {};
  Bitmap tinted(width_, height_);
  const auto channel = [](Rgba pixel, Rgba factor, int shift) {
    // Divides by 255 with rounding but without a division: 255 * 128 + 128 = 32768, plus its own
    // 256th is 32896, which shifts down to 128.
    const Rgba scaled = (pixel >> shift & 0xff) * (factor >> shift & 0xff) + 128;
    return (scaled + (scaled >> 8)) >> 8 << shift;
  };
  const std::size_t count = Bytes() / sizeof(Rgba);
  for (std::size_t i = 0; i < count; ++i) {
    const Rgba pixel = pixels_[i];
    tinted.pixels_[i] =
        channel(pixel, tint, 0) | channel(pixel, tint, 8) | channel(pixel, tint, 16) | channel(pixel, tint, 24);
  }
  tinted.opaque_ = opaque_ && tint >> 24 == 0xff;
  return tinted;
}

}  // namespace engine
