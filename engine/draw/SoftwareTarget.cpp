#include "engine/draw/SoftwareTarget.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/draw/LineMask.h"

namespace engine {
namespace {

// Four pixels are worked on at once, with the compiler's portable vectors. For arithmetic they are split into their
// even and their odd bytes, each widened to 16 bits.
constexpr int kLanes = 4;
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Integers = std::int32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

constexpr Rgba kWhite = 0xffffffff;

inline Pixels Load(const Rgba* from) {
  Pixels pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}
inline void Store(Rgba* to, Pixels pixels) { std::memcpy(to, &pixels, sizeof pixels); }
inline Pixels Gather(const Rgba* from, const int* at) {
  return Pixels{from[at[0]], from[at[1]], from[at[2]], from[at[3]]};
}
inline Pixels Gather(const Rgba* from, Integers at) {
  return Pixels{from[at[0]], from[at[1]], from[at[2]], from[at[3]]};
}
/// A pixel and the one after it.
inline std::uint64_t Pair(const Rgba* from) {
  std::uint64_t pair;
  std::memcpy(&pair, from, sizeof pair);
  return pair;
}
inline Pixels Repeat(Rgba pixel) { return Pixels{pixel, pixel, pixel, pixel}; }
inline Channels Even(Pixels pixels) { return Channels(pixels) & 0xff; }
inline Channels Odd(Pixels pixels) { return Channels(pixels) >> 8; }
/// One number for each pixel, given to both of its channels.
inline Channels Spread(Pixels numbers) { return Channels(numbers | numbers << 16); }

/// Each channel times its factor, in 255ths.
inline Pixels Scale(Pixels pixels, Channels evenFactor, Channels oddFactor) {
  const Channels even = Even(pixels) * evenFactor + 128;
  const Channels odd = Odd(pixels) * oddFactor + 128;
  return Pixels((even + (even >> 8)) >> 8 | ((odd + (odd >> 8)) & 0xff00));
}

/// `share` of `b`, in 256ths, and the rest of `a`.
inline Pixels Mix(Pixels a, Pixels b, Channels share) {
  const Channels rest = 256 - share;
  return Pixels((Even(a) * rest + Even(b) * share + 128) >> 8 | ((Odd(a) * rest + Odd(b) * share + 128) & 0xff00));
}

inline Pixels Over(Pixels top, Pixels under) {
  const Channels through = Spread(~top >> 24);
  return top + Scale(under, through, through);
}

/// Lays the last `count` (fewer than four) pixels at `to` by `over`, which works on fours. Where the frame goes on past
/// them, the four are read and written whole, and those past the end keep what they were.
template <class Over>
inline void BlendTail(Rgba* to, int count, const Rgba* frameEnd, Over over) {
  if (to + kLanes <= frameEnd) {
    const Pixels under = Load(to);
    const auto kept = Pixels(Integers{0, 1, 2, 3} < count);
    Store(to, (over(under) & kept) | (under & ~kept));
    return;
  }
  Pixels under{};
  for (int lane = 0; lane < count; ++lane) under[lane] = to[lane];
  const Pixels blended = over(under);
  for (int lane = 0; lane < count; ++lane) to[lane] = blended[lane];
}

/// The four pixels, each folded onto the one two lanes on, so that the vector's first half tells of them all: it is
/// read from a register, where the halves of a vector stored and read back would wait for the store.
inline Pixels Folded(Pixels pixels) { return __builtin_shufflevector(pixels, pixels, 2, 3, 0, 1); }
inline bool AnyInk(Pixels pixels) { return Halves(pixels | Folded(pixels))[0] != 0; }
inline bool AllOpaque(Pixels pixels) {
  constexpr std::uint64_t kBothOpaque = 0xff000000ff000000;
  return (Halves(pixels & Folded(pixels))[0] & kBothOpaque) == kBothOpaque;
}

/// Lays `count` pixels over those at `to`. `source(i)` gives four of them from the i-th on.
template <class Source>
void Blend(Rgba* to, int count, const Rgba* frameEnd, Source source) {
  int i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    const Pixels top = source(i);
    if (AllOpaque(top)) {
      Store(to + i, top);
    } else if (AnyInk(top)) {
      Store(to + i, Over(top, Load(to + i)));
    }
  }
  if (i == count) return;
  const Pixels top = source(i);
  BlendTail(to + i, count - i, frameEnd, [=](Pixels under) { return Over(top, under); });
}

template <class Source>
void BlendTinted(Rgba* to, int count, const Rgba* frameEnd, Rgba tint, Source source) {
  if (tint == kWhite) return Blend(to, count, frameEnd, source);
  const Channels even = Even(Repeat(tint));
  const Channels odd = Odd(Repeat(tint));
  Blend(to, count, frameEnd, [=](int i) { return Scale(source(i), even, odd); });
}

/// Lays `count` pixels that let nothing through, tinted by `tint`, over those at `to`. Each lets through the same share
/// of what lies under it, so tinting and laying over are one step, rounded once: a shadow costs half as much.
template <class Source>
void BlendOpaqueTinted(Rgba* to, int count, const Rgba* frameEnd, Rgba tint, Source source) {
  const Channels evenTint = Even(Repeat(tint));
  const Channels oddTint = Odd(Repeat(tint));
  const Channels through = Channels{} + static_cast<std::uint16_t>(0xff - (tint >> 24));
  // The tint's colours are no greater than its opacity, so no sum runs past 16 bits.
  const auto over = [=](Pixels top, Pixels under) {
    const Channels even = Even(top) * evenTint + Even(under) * through + 128;
    const Channels odd = Odd(top) * oddTint + Odd(under) * through + 128;
    return Pixels((even + (even >> 8)) >> 8 | ((odd + (odd >> 8)) & 0xff00));
  };
  int i = 0;
  for (; i + kLanes <= count; i += kLanes) Store(to + i, over(source(i), Load(to + i)));
  if (i == count) return;
  const Pixels top = source(i);
  BlendTail(to + i, count - i, frameEnd, [=](Pixels under) { return over(top, under); });
}

/// A place between two pixels of a row or column.
struct Between {
  Between(float at, int size) {
    const int fixed = static_cast<int>(std::clamp(at, 0.f, static_cast<float>(size - 1)) * 256 + 0.5f);
    first = fixed >> 8;
    second = std::min(first + 1, size - 1);
    share = fixed & 0xff;
  }
  int first;
  int second;
  std::uint32_t share;
};

/// The same for four places, in 256ths of a pixel.
inline Integers Fixed(Floats at, int size) {
  const Floats last = Floats{} + static_cast<float>(size - 1);
  at = at > 0 ? at : Floats{};
  at = at < last ? at : last;
  return __builtin_convertvector(at * 256 + 0.5f, Integers);
}

/// Narrows `from` and `to` to the x at which `start + slope * x` lies between 0 and 1.
void KeepInsideUnit(float start, float slope, float& from, float& to) {
  if (std::abs(slope) < 1e-9f) {
    if (start < 0 || start >= 1) to = from;
    return;
  }
  const float atZero = -start / slope;
  const float atOne = (1 - start) / slope;
  from = std::max(from, std::min(atZero, atOne));
  to = std::min(to, std::max(atZero, atOne));
}

/// The colour of a quad that blows up a part of one colour only, with the pixels that filtering reaches around it, as
/// the middle of a panel is. Looking costs no more than the part has pixels, and is only worth it when they are fewer
/// than those drawn.
std::optional<Rgba> UniformColour(const Bitmap& bitmap, const Quad& quad, const PixelBox& box) {
  const Vec2 area = glm::abs(quad.source.Size());
  if (area.x * area.y * 2 > static_cast<float>(box.Width()) * box.Height()) return std::nullopt;
  const PixelBox bounds{0, 0, bitmap.Width(), bitmap.Height()};
  const PixelBox part =
      PixelBox{static_cast<int>(std::floor(quad.source.min.x)) - 1, static_cast<int>(std::floor(quad.source.min.y)) - 1,
               static_cast<int>(std::ceil(quad.source.max.x)) + 1, static_cast<int>(std::ceil(quad.source.max.y)) + 1}
          .Within(bounds);
  if (part.IsEmpty()) return std::nullopt;
  const Rgba colour = bitmap.Row(part.top)[part.left];
  for (int y = part.top; y < part.bottom; ++y) {
    const Rgba* row = bitmap.Row(y);
    for (int x = part.left; x < part.right; ++x) {
      if (row[x] != colour) return std::nullopt;
    }
  }
  return quad.tint == kWhite ? colour : Scale(Repeat(colour), Even(Repeat(quad.tint)), Odd(Repeat(quad.tint)))[0];
}

}  // namespace

void SoftwareTarget::Begin(int width, int height) {
  if (width != frame_.Width() || height != frame_.Height()) {
    frame_ = Bitmap(width, height);
    const std::size_t padded = frame_.Width() + kLanes;
    leftColumns_.resize(padded);
    rightColumns_.resize(padded);
    shares_.resize(padded);
    for (StretchedRow& row : rows_) row.pixels.resize(padded);
  }
  clip_ = {0, 0, frame_.Width(), frame_.Height()};
  constexpr Rgba kBlack = 0xff000000;
  clearDue_ = true;
  clearColour_ = kBlack;
  // The last frame's cover is never drawn, and its bitmap may be gone.
  cover_ = {};
}

void SoftwareTarget::ClearIfDue() {
  if (!std::exchange(clearDue_, false)) return;
  // One row, then copies of it, which go at the speed of memory.
  std::fill_n(frame_.Row(0), frame_.Width(), clearColour_);
  for (int y = 1; y < frame_.Height(); ++y) std::copy_n(frame_.Row(0), frame_.Width(), frame_.Row(y));
}

void SoftwareTarget::Settle() {
  // A cover of one colour becomes the clear's colour.
  if (const Cover cover = std::exchange(cover_, {}); cover.bitmap) DrawNow(*cover.bitmap, cover.quad, cover.box);
  ClearIfDue();
}

void SoftwareTarget::Fill(const PixelBox& box, Rgba color) {
  const PixelBox seen = box.Within(clip_);
  if (seen.IsEmpty()) return;
  if (color >> 24 == 0xff && CoversFrame(seen)) {
    // Whatever waits is hidden, and the fill takes the place of the clear.
    cover_ = {};
    clearDue_ = true;
    clearColour_ = color;
    return;
  }
  Settle();
  for (int y = seen.top; y < seen.bottom; ++y) {
    Rgba* to = frame_.Row(y) + seen.left;
    if (y > seen.top && color >> 24 == 0xff) {
      std::copy_n(frame_.Row(seen.top) + seen.left, seen.Width(), to);
    } else {
      Blend(to, seen.Width(), FrameEnd(), [=](int) { return Repeat(color); });
    }
  }
}

void SoftwareTarget::Draw(const Bitmap& bitmap, const Quad& quad) {
  const PixelBox box = PixelBox::Of(quad.place.Bounds({Vec2(0), Vec2(1)})).Within(clip_);
  if (box.IsEmpty()) return;
  const bool upright = quad.place.x.y == 0 && quad.place.y.x == 0;
  if (upright && CoversFrame(box) && bitmap.IsOpaque() && quad.tint >> 24 == 0xff) {
    // Hides the clear and any cover before it; a screen's background often lies over the board's.
    cover_ = {&bitmap, quad, box};
    clearDue_ = false;
    return;
  }
  Settle();
  DrawNow(bitmap, quad, box);
}

void SoftwareTarget::DrawNow(const Bitmap& bitmap, const Quad& whole, const PixelBox& wholeBox) {
  const bool upright = whole.place.x.y == 0 && whole.place.y.x == 0;
  // The transparent rim round a picture is left out, less the pixel next to its ink that filtering reaches.
  Quad quad = whole;
  PixelBox box = wholeBox;
  const Rect ink = bitmap.Ink();
  const Rect reached{ink.min - 1.f, ink.max + 1.f};
  const Rect& source = whole.source;
  if (source.min.x < source.max.x && source.min.y < source.max.y &&
      (reached.min.x > source.min.x || reached.min.y > source.min.y || reached.max.x < source.max.x ||
       reached.max.y < source.max.y)) {
    quad.source = {glm::max(source.min, reached.min), glm::min(source.max, reached.max)};
    if (!(quad.source.min.x < quad.source.max.x && quad.source.min.y < quad.source.max.y)) return;
    const Vec2 size = source.Size();
    const Vec2 from = (quad.source.min - source.min) / size;
    const Vec2 to = (quad.source.max - source.min) / size;
    quad.place = whole.place * Affine{{to.x - from.x, 0}, {0, to.y - from.y}, from};
    box = PixelBox::Of(quad.place.Bounds({Vec2(0), Vec2(1)})).Within(wholeBox);
    if (box.IsEmpty()) return;
  }
  // From the numbers of the frame's pixels to those of the bitmap's; both stand for the pixels' centres.
  const Vec2 size = quad.source.Size();
  const Affine toSource =
      Affine{{size.x, 0}, {0, size.y}, quad.source.min - 0.5f} * quad.place.Inverse() * Affine{.origin = Vec2(0.5f)};
  if (upright) {
    if (const auto colour = UniformColour(bitmap, quad, box)) return Fill(box, *colour);
    DrawUpright(bitmap, quad, box, toSource);
  } else {
    DrawTurned(bitmap, quad, box, toSource);
  }
}

void SoftwareTarget::DrawUpright(const Bitmap& bitmap, const Quad& quad, const PixelBox& box, const Affine& toSource) {
  const int count = box.Width();
  const auto columnAt = [&](int i) {
    return Between(toSource.x.x * (box.left + i) + toSource.origin.x, bitmap.Width());
  };
  const Between first = columnAt(0);
  const Between last = columnAt(count - 1);
  const bool pixelForPixel = std::abs(toSource.x.x - 1) < 1e-4f && first.share == 0 && last.share == 0 &&
                             last.first - first.first == count - 1;
  if (!pixelForPixel) {
    for (int i = 0; i < count + kLanes; ++i) {
      const Between column = columnAt(i);
      leftColumns_[i] = column.first;
      rightColumns_[i] = column.second;
      shares_[i] = column.share | column.share << 16;
    }
  }
  for (StretchedRow& row : rows_) row.y = -1;
  const auto sourceRow = [&](int y) -> const Rgba* {
    if (!pixelForPixel) return Stretched(bitmap, y, count);
    const Rgba* row = bitmap.Row(y) + first.first;
    // Pixels are read in fours, which must not run past the bitmap's end.
    if (row + count + kLanes - bitmap.Row(0) <= std::ptrdiff_t{bitmap.Width()} * bitmap.Height()) return row;
    std::copy_n(row, count, rows_[y & 1].pixels.data());
    return rows_[y & 1].pixels.data();
  };

  const auto rowAt = [&](int y) { return Between(toSource.y.y * y + toSource.origin.y, bitmap.Height()); };
  const Between topRow = rowAt(box.top);
  const Between bottomRow = rowAt(box.bottom - 1);
  if (pixelForPixel && std::abs(toSource.y.y - 1) < 1e-4f && topRow.share == 0 && bottomRow.share == 0 &&
      bottomRow.first - topRow.first == box.Height() - 1) {
    // Row for row too, as most parts are drawn: each frame row has a bitmap row of its own and nothing to filter.
    const auto rows = [&](auto blendRow) {
      for (int i = 0; i < box.Height(); ++i) blendRow(frame_.Row(box.top + i) + box.left, sourceRow(topRow.first + i));
    };
    const Rgba* end = FrameEnd();
    const Rgba tint = quad.tint;
    const auto loaded = [](const Rgba* from) { return [=](int i) { return Load(from + i); }; };
    if (bitmap.IsOpaque() && tint == kWhite) {
      rows([&](Rgba* to, const Rgba* from) { std::copy_n(from, count, to); });
    } else if (bitmap.IsOpaque()) {
      rows([&](Rgba* to, const Rgba* from) { BlendOpaqueTinted(to, count, end, tint, loaded(from)); });
    } else if (tint == kWhite) {
      rows([&](Rgba* to, const Rgba* from) { Blend(to, count, end, loaded(from)); });
    } else {
      rows([&](Rgba* to, const Rgba* from) { BlendTinted(to, count, end, tint, loaded(from)); });
    }
    return;
  }
  for (int y = box.top; y < box.bottom; ++y) {
    Rgba* to = frame_.Row(y) + box.left;
    const Between row = rowAt(y);
    const Rgba* upper = sourceRow(row.first);
    const Rgba* lower = row.share != 0 ? sourceRow(row.second) : upper;
    // Between two rows alike, as along the sides of a nine-slice, there is nothing to mix.
    if (lower != upper && std::equal(upper, upper + count, lower)) lower = upper;
    if (lower != upper) {
      const Channels share = Spread(Repeat(row.share));
      const auto mixed = [=](int i) { return Mix(Load(upper + i), Load(lower + i), share); };
      if (bitmap.IsOpaque() && quad.tint != kWhite) {
        BlendOpaqueTinted(to, count, FrameEnd(), quad.tint, mixed);
      } else {
        BlendTinted(to, count, FrameEnd(), quad.tint, mixed);
      }
    } else if (bitmap.IsOpaque() && quad.tint == kWhite) {
      std::copy_n(upper, count, to);
    } else if (bitmap.IsOpaque()) {
      BlendOpaqueTinted(to, count, FrameEnd(), quad.tint, [=](int i) { return Load(upper + i); });
    } else {
      BlendTinted(to, count, FrameEnd(), quad.tint, [=](int i) { return Load(upper + i); });
    }
  }
}

const Rgba* SoftwareTarget::Stretched(const Bitmap& bitmap, int y, int count) {
  StretchedRow& row = rows_[y & 1];
  Rgba* to = row.pixels.data();
  if (row.y == y) return to;
  row.y = y;
  const Rgba* from = bitmap.Row(y);
  const int* left = leftColumns_.data();
  const int* right = rightColumns_.data();
  // The edges of a nine-slice are often of one colour along their length, and need no filtering.
  // A mirrored part runs from right to left.
  const Rgba* span = from + std::min(left[0], left[count - 1]);
  const Rgba* spanEnd = from + std::max(right[0], right[count - 1]) + 1;
  if (std::all_of(span, spanEnd, [=](Rgba pixel) { return pixel == *span; })) {
    std::fill_n(to, (count + kLanes - 1) / kLanes * kLanes, *span);
    return to;
  }
  const std::uint32_t* shares = shares_.data();
  for (int i = 0; i < count; i += kLanes) {
    Store(to + i, Mix(Gather(from, left + i), Gather(from, right + i), Channels(Load(shares + i))));
  }
  return to;
}

void SoftwareTarget::DrawTurned(const Bitmap& bitmap, const Quad& quad, const PixelBox& box, const Affine& toSource) {
  const Affine toUnit = quad.place.Inverse();
  const Rgba* pixels = bitmap.Row(0);
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  const Vec2 step = toSource.x;
  // Places along a row are added up in fixed point, with 16 bits for the fraction: no row is long enough for the
  // steps' rounding to add up to a 256th of a pixel.
  constexpr float kFixedOne = 1 << 16;
  const float farthest = static_cast<float>(std::max(width, height)) + 2;
  const auto InSixteenths = [=](float at) {
    return static_cast<std::int32_t>(std::clamp(at, -farthest, farthest) * kFixedOne);
  };
  const std::int32_t du = InSixteenths(step.x);
  const std::int32_t dv = InSixteenths(step.y);
  const std::int32_t lastColumn = (width - 1) << 16;
  const std::int32_t lastRow = (height - 1) << 16;
  // Within the bitmap, in 256ths of a pixel.
  const auto Rounded = [](Integers at, std::int32_t last) {
    at = at > 0 ? at : Integers{};
    at = at < last ? at : Integers{} + last;
    return (at + 128) >> 8;
  };
  for (int y = box.top; y < box.bottom; ++y) {
    const Vec2 unit = toUnit * Vec2(0, y + 0.5f - PixelBox::kTieBreak);
    float from = box.left;
    float to = box.right;
    KeepInsideUnit(unit.x, toUnit.x.x, from, to);
    KeepInsideUnit(unit.y, toUnit.x.y, from, to);
    const int left = PixelBox::Edge(from);
    const int count = PixelBox::Edge(to) - left;
    if (count <= 0) continue;
    const Vec2 start = toSource * Vec2(left, y);
    const std::int32_t u0 = InSixteenths(start.x);
    const std::int32_t v0 = InSixteenths(start.y);
    const Integers uLanes = Integers{0, 1, 2, 3} * du;
    const Integers vLanes = Integers{0, 1, 2, 3} * dv;
    const auto sample = [=](int i) __attribute__((always_inline)) {
      const Integers u = Rounded((u0 + i * du) + uLanes, lastColumn);
      const Integers v = Rounded((v0 + i * dv) + vLanes, lastRow);
      // In the last column the share of the next is nought. There the column before it is taken instead, with the
      // whole share going to the last, so that each pair of neighbours lies within its row and is read in one go.
      const Integers atEnd = (u >> 8) >= width - 1;
      const Integers upper = (v >> 8) * width + (u >> 8) + atEnd;
      const Integers lower = upper + (((v >> 8) < height - 1) & width);
      const Pixels upperPairs[] = {Pixels(Halves{Pair(pixels + upper[0]), Pair(pixels + upper[1])}),
                                   Pixels(Halves{Pair(pixels + upper[2]), Pair(pixels + upper[3])})};
      const Pixels lowerPairs[] = {Pixels(Halves{Pair(pixels + lower[0]), Pair(pixels + lower[1])}),
                                   Pixels(Halves{Pair(pixels + lower[2]), Pair(pixels + lower[3])})};
      // Much of a turned part is its transparent rim.
      if (!AnyInk(upperPairs[0] | upperPairs[1] | lowerPairs[0] | lowerPairs[1])) return Pixels{};
      const Channels across = Spread(Pixels((u & 0xff) | (atEnd & 0x100)));
      const auto row = [&](const Pixels* pairs) {
        return Mix(__builtin_shufflevector(pairs[0], pairs[1], 0, 2, 4, 6),
                   __builtin_shufflevector(pairs[0], pairs[1], 1, 3, 5, 7), across);
      };
      return Mix(row(upperPairs), row(lowerPairs), Spread(Pixels(v & 0xff)));
    };
    // A bitmap one pixel wide has no neighbours across.
    const auto narrowSample = [=](int i) {
      const Floats steps = Floats{0, 1, 2, 3} + static_cast<float>(i);
      const Integers v = Fixed(start.y + steps * step.y, height);
      const Integers upper = (v >> 8) * width;
      const Integers lower = upper + (((v >> 8) < height - 1) & width);
      return Mix(Gather(pixels, upper), Gather(pixels, lower), Spread(Pixels(v & 0xff)));
    };
    if (width > 1) {
      BlendTinted(frame_.Row(y) + left, count, FrameEnd(), quad.tint, sample);
    } else {
      BlendTinted(frame_.Row(y) + left, count, FrameEnd(), quad.tint, narrowSample);
    }
  }
}

void SoftwareTarget::Draw(const LineMask& mask, Rgba color) {
  Settle();
  for (const PixelBox& patch : mask.Patches()) {
    const PixelBox seen = patch.Within(clip_);
    if (seen.IsEmpty()) continue;
    for (int y = seen.top; y < seen.bottom; ++y) {
      const std::uint8_t* cover = mask.Row(y) + seen.left;
      Blend(frame_.Row(y) + seen.left, seen.Width(), FrameEnd(), [=](int i) {
        if ((cover[i] | cover[i + 1] | cover[i + 2] | cover[i + 3]) == 0) return Pixels{};
        const Channels factor = Spread(Pixels{cover[i], cover[i + 1], cover[i + 2], cover[i + 3]});
        return Scale(Repeat(color), factor, factor);
      });
    }
  }
}

}  // namespace engine
