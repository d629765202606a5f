/*
 * Turns a text into a coloured bitmap by way of the font's distance fields. Set has Fit find a
 * share of the type size at which the text fits; Fit calls BreakLines for each share it tries and
 * leaves its outcome in lines_ and extraSpace_, which Set then relies on. Measuring and placing
 * both go through Walk, so glyphs land where the widths said they would. Widths are in type sizes
 * until Set multiplies them by the size in pixels.
 */
#include "engine/draw/Typesetter.h"

#include <limits>

#include "engine/draw/Target.h"

namespace engine {
namespace {

constexpr float kLinePitch = 1.18f;
/// The room that a line needs from top to bottom, in type sizes.
constexpr float kLineHeight = 0.9f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.05f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kMaxSide = 4096;

struct PlacedGlyph {
  const Font::Glyph* glyph;
  /// The corner of its field, and what it and its outline can cover.
  Vec2 corner;
  Rect ink;
};

/// `distances` and `outline` are in the bitmap's pixels.
void Colour(Bitmap& bitmap, const std::vector<float>& distances, const TextStyle& style, float outline) {
  const Rgba solid = Premultiplied(style.color);
  const Rgba rim = Premultiplied(style.outlineColor);
  Rgba* pixel = bitmap.Row(0);
  for (std::size_t i = 0; i < distances.size(); ++i) {
    // The coverage of letter and outline together: with an outline of 2, a distance of 1.5 gives
    // 1, 2 gives 0.5 and 2.5 nothing.
    const float whole = std::min(outline + 0.5f - distances[i], 1.f);
    if (whole <= 0) continue;
    const float letter = std::clamp(0.5f - distances[i], 0.f, 1.f);
    if (letter == 1 || (letter == 0 && whole == 1)) {
      pixel[i] = letter == 1 ? solid : rim;
      continue;
    }
    // The outline gets only what the letter leaves, so the shares add up to at most 1 and no
    // channel spills into the next.
    for (int shift : {0, 8, 16, 24}) {
      pixel[i] |= static_cast<Rgba>((solid >> shift & 0xff) * letter + (rim >> shift & 0xff) * (whole - letter) + 0.5f)
                  << shift;
    }
  }
}

}  // namespace

// Reads one letter ahead, because an advance depends on the letter that follows.
template <class Visit>
float Typesetter::Walk(std::string_view text, Visit visit) {
  float x = 0;
  for (std::string_view letter = Font::TakeLetter(text); !letter.empty();) {
    const std::string_view next = Font::TakeLetter(text);
    visit(letter, x);
    x += font_.Advance(letter, next) + (letter == " " ? extraSpace_ : 0);
    letter = next;
  }
  return x;
}

float Typesetter::WidthOf(std::string_view text) {
  return Walk(text, [](std::string_view, float) {});
}

void Typesetter::PrepareLetters() {
  for (char letter = '!'; letter <= '~'; ++letter) font_.GlyphOf({&letter, 1});
}

// Greedy: a line takes words while it stays within the width. A single word that is too wide keeps
// its line, and an empty text gives one empty line, so lines_ ends up with at least one.
void Typesetter::BreakLines(std::string_view text, float maxWidth) {
  lines_.clear();
  for (std::size_t end = 0;; text.remove_prefix(end + 1)) {
    const auto wordEnd = [&](std::size_t from) { return std::min(text.find_first_of(" \n", from), text.size()); };
    end = wordEnd(0);
    while (end < text.size() && text[end] == ' ' && WidthOf(text.substr(0, wordEnd(end + 1))) <= maxWidth) {
      end = wordEnd(end + 1);
    }
    lines_.push_back({text.substr(0, end), WidthOf(text.substr(0, end))});
    if (end == text.size()) return;
  }
}

float Typesetter::Fit(std::string_view text, const TextStyle& style, Vec2 room) {
  if (room.x <= 0) room = Vec2(kUnlimited);
  if (room.y <= 0) room.y = kUnlimited;
  // In type sizes, so it holds at every share: an outline of 4 on size 40 gives 0.2.
  const float rim = 2 * style.outline / style.size;
  extraSpace_ = rim / 2;
  for (float share = 1;; share *= kShrinkStep) {
    const Vec2 limit = room / (style.size * share) - Vec2(rim, 0);
    BreakLines(text, style.wrap ? limit.x : kUnlimited);
    // Three lines need 0.9 + 2 * 1.18 = 3.26 type sizes.
    const bool fits = kLineHeight + kLinePitch * (lines_.size() - 1) <= limit.y &&
                      std::ranges::all_of(lines_, [&](const Line& line) { return line.width <= limit.x; });
    // Below the smallest share the text is accepted even if it doesn't fit.
    if (fits || share < kSmallestShare) return share;
  }
}

Raster Typesetter::Set(std::string_view text, const TextStyle& style, Vec2 room, float scale) {
  // Everything here is in pixels from the rectangle's centre, with y down.
  const float size = style.size * Fit(text, style, room) * scale;
  const float outline = std::clamp(style.outline / style.size, 0.f, Font::kReach) * size;
  const float fieldPixel = size / Font::kFieldScale;
  const float unusedMargin = Font::kReach * size - outline - 1;
  const float side = std::max(room.x, 0.f) * scale / 2 - (room.x > 0 ? outline : 0);

  std::vector<PlacedGlyph> glyphs;
  Rect ink{Vec2(kUnlimited), Vec2(-kUnlimited)};
  // Centres the block from the first line's capitals to the last baseline.
  float baseline = (font_.CapitalHeight() - kLinePitch * (lines_.size() - 1)) * size / 2;
  for (const Line& line : lines_) {
    float left = -line.width * size / 2;
    if (style.align == Align::Left) left = -side;
    if (style.align == Align::Right) left = side - line.width * size;
    Walk(line.text, [&](std::string_view letter, float x) {
      const Font::Glyph& glyph = font_.GlyphOf(letter);
      if (glyph.distances.empty()) return;
      // A whole baseline gives a letter the same rows of coverage on every line.
      const Vec2 corner = Vec2(left + x * size, glm::round(baseline)) + glyph.corner * size;
      const Rect own{corner + unusedMargin, corner + Vec2(glyph.width, glyph.height) * fieldPixel - unusedMargin};
      glyphs.push_back({&glyph, corner, own});
      ink = {glm::min(ink.min, own.min), glm::max(ink.max, own.max)};
    });
    baseline += kLinePitch * size;
  }
  if (glyphs.empty()) return {};

  const PixelBox box =
      PixelBox::Of({ink.min - 1.f, ink.max + 1.f}).Within(PixelBox::Of(Rect::Around(Vec2(0), Vec2(kMaxSide))));
  if (box.IsEmpty()) return {};
  std::vector<float> distances(std::size_t{1} * box.Width() * box.Height(), kUnlimited);
  for (const PlacedGlyph& placed : glyphs) {
    const PixelBox own = PixelBox::Of(placed.ink).Within(box);
    for (int y = own.top; y < own.bottom; ++y) {
      for (int x = own.left; x < own.right; ++x) {
        float& distance = distances[(y - box.top) * box.Width() + x - box.left];
        const Vec2 at = (Vec2(x, y) + 0.5f - placed.corner) / fieldPixel;
        // The nearest glyph wins, so one letter's outline can't cover its neighbour.
        distance = std::min(distance, placed.glyph->DistanceAt(at) * fieldPixel);
      }
    }
  }
  // Back to unscaled units, with y turned up.
  Raster raster{Bitmap(box.Width(), box.Height()),
                {Vec2(box.left, -box.bottom) / scale, Vec2(box.right, -box.top) / scale}};
  Colour(raster.bitmap, distances, style, outline);
  return raster;
}

}  // namespace engine
