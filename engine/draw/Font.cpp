/*
 * Renders each letter once through SDL_ttf at a fixed large size and turns its cover into a field
 * of signed distances. GlyphOf crops the rendering to its ink, adds a margin and passes it to
 * DistanceField; Advance gets kerned steps from the widths of whole strings. Both cache their
 * results for the life of the font, without eviction, so a glyph reference stays valid as others
 * are added.
 */
#include "engine/draw/Font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/draw/Target.h"

namespace engine {
namespace {

// 0.25 * 128 = 32 pixels of reach and 2 to spare, as DistanceField looks at neighbours and leaves
// the outermost ring of pixels unfilled.
constexpr int kMargin = static_cast<int>(Font::kReach * Font::kFieldScale) + 2;
constexpr float kStepsPerPixel = 256;

// Packs up to four bytes without loss: the bytes C3 A9 become 0xC3A9. An empty letter gives 0.
std::uint32_t KeyOf(std::string_view letter) {
  std::uint32_t key = 0;
  for (unsigned char byte : letter) key = key << 8 | byte;
  return key;
}

PixelBox InkOf(const Bitmap& bitmap) {
  // Starts inside out, so that the first inked pixel sets every side and a bitmap without ink
  // leaves the box empty.
  PixelBox ink{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.Row(y)[x] == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink;
}

/// The pixels along the edge find it from their cover; two sweeps then hand the nearest find on to all the others.
std::vector<std::int16_t> DistanceField(const std::vector<float>& cover, int width, int height) {
  // A pixel no edge reaches keeps a distance of 100, stored as 25600, which still fits 16 bits.
  // The far-off starting edge is over 1000 pixels from the field, so it never passes for a find.
  struct Nearest {
    Vec2 edge{-1000};
    float squared = 1e4f;
  };
  std::vector<Nearest> nearest(cover.size());
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const float* c = &cover[y * width + x];
      // A fully covered pixel right next to an empty one has the edge on its border, with no
      // partly covered pixel between to mark it.
      const bool besideOutside = c[-1] == 0 || c[1] == 0 || c[-width] == 0 || c[width] == 0;
      if (*c == 0 || (*c == 1 && !besideOutside)) continue;
      // The slope of the cover over the eight neighbours, which points into the letter.
      const Vec2 inwards(c[1 - width] + 2 * c[1] + c[1 + width] - c[-1 - width] - 2 * c[-1] - c[width - 1],
                         c[width - 1] + 2 * c[width] + c[width + 1] - c[-1 - width] - 2 * c[-width] - c[1 - width]);
      // Cover 0.75 gives -0.25: the edge lies a quarter of a pixel outwards from the centre.
      // Squaring loses the sign, which the cover restores at the end.
      const float gap = 0.5f - *c;
      const Vec2 toEdge = inwards == Vec2(0) ? inwards : glm::normalize(inwards) * gap;
      nearest[y * width + x] = {Vec2(x, y) + toEdge, gap * gap};
    }
  }
  // The first sweep goes down and learns from the row above, the second goes up and learns from
  // the row below. In each row a pass to the right and one back spread the finds sideways.
  for (int step : {1, -1}) {
    for (int y = step > 0 ? 1 : height - 2; y > 0 && y < height - 1; y += step) {
      Nearest* row = &nearest[static_cast<std::size_t>(y) * width];
      const auto learn = [&](int x, int neighbour) {
        const Vec2 edge = row[x + neighbour].edge;
        // Measured afresh from this pixel to the edge point itself, so errors don't add up from
        // step to step.
        const float squared = (edge.x - x) * (edge.x - x) + (edge.y - y) * (edge.y - y);
        if (squared < row[x].squared) row[x] = {edge, squared};
      };
      for (int x = 1; x < width - 1; ++x) {
        for (int neighbour : {-1, -step * width - 1, -step * width, -step * width + 1}) learn(x, neighbour);
      }
      for (int x = width - 2; x > 0; --x) learn(x, 1);
    }
  }
  std::vector<std::int16_t> distances(cover.size());
  for (std::size_t i = 0; i < cover.size(); ++i) {
    const float distance = std::sqrt(nearest[i].squared) * kStepsPerPixel;
    // Two pixels from the edge is stored as 512 outside and -512 inside.
    distances[i] = static_cast<std::int16_t>(cover[i] > 0.5f ? -distance : distance);
  }
  return distances;
}

}  // namespace

struct Font::Face {
  Face() {
    TTF_Init();
    font = TTF_OpenFont(LUMBRIE_FONT_FILE, kFieldScale);
    if (!font) {
      // The destructor doesn't run after a throwing constructor, so the library is closed here.
      TTF_Quit();
      throw std::runtime_error("can't read the font " LUMBRIE_FONT_FILE);
    }
    // Hinting would bend the outline to this size's pixel grid, and the field is meant for every
    // size.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }
  /// Between spaces, so that no overhang is counted.
  static std::string Padded(std::string_view first, std::string_view second = {}) {
    return std::string(" ").append(first).append(second).append(" ");
  }
  int Width(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
  }

  TTF_Font* font;
};

float Font::Glyph::DistanceAt(Vec2 at) const {
  // Samples sit at pixel centres, hence the half. The upper limit leaves room for the next sample:
  // in a width of 100, u ends at 98.999 and columns 98 and 99 are read. The glyph must have a
  // field, so one without ink may not be asked.
  const float u = std::clamp(at.x - 0.5f, 0.f, width - 1.001f);
  const float v = std::clamp(at.y - 0.5f, 0.f, height - 1.001f);
  const int x = static_cast<int>(u);
  const int y = static_cast<int>(v);
  const std::int16_t* d = &distances[y * width + x];
  const float upper = d[0] + (d[1] - d[0]) * (u - x);
  const float lower = d[width] + (d[width + 1] - d[width]) * (u - x);
  return (upper + (lower - upper) * (v - y)) / kStepsPerPixel;
}

Font::Font() : face_(std::make_unique<Face>()) {
  int top = 0;
  TTF_GlyphMetrics(face_->font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
  capitalHeight_ = static_cast<float>(top) / kFieldScale;
}

Font::~Font() = default;

std::string_view Font::TakeLetter(std::string_view& text) {
  // One byte is taken even if it is malformed, so a loop over the text always advances. Empty text
  // gives an empty letter.
  std::size_t length = 1;
  while (length < std::min<std::size_t>(text.size(), 4) && (text[length] & 0xc0) == 0x80) ++length;
  const std::string_view letter = text.substr(0, length);
  text.remove_prefix(letter.size());
  return letter;
}

const Font::Glyph& Font::GlyphOf(std::string_view letter) {
  // The entry is made before the rendering, so a letter without ink, such as a space, is
  // remembered as an empty glyph.
  const auto [entry, isNew] = glyphs_.try_emplace(KeyOf(letter));
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;
  const Bitmap drawn =
      Bitmap::Adopt(TTF_RenderUTF8_Blended(face_->font, Face::Padded(letter).c_str(), {255, 255, 255, 255}));
  const PixelBox ink = InkOf(drawn);
  if (ink.IsEmpty()) return glyph;

  // The letter's place in the rendering: past the leading space and down to the baseline.
  const Vec2 origin(face_->Width(" "), TTF_FontAscent(face_->font));
  glyph.corner = (Vec2(ink.left - kMargin, ink.top - kMargin) - origin) / static_cast<float>(kFieldScale);
  glyph.width = ink.Width() + 2 * kMargin;
  glyph.height = ink.Height() + 2 * kMargin;
  std::vector<float> cover(std::size_t{1} * glyph.width * glyph.height);
  for (int y = 0; y < ink.Height(); ++y) {
    for (int x = 0; x < ink.Width(); ++x) {
      // The text is rendered in white, so its opacity alone is the cover.
      cover[(y + kMargin) * glyph.width + x + kMargin] = (drawn.Row(ink.top + y)[ink.left + x] >> 24) / 255.f;
    }
  }
  glyph.distances = DistanceField(cover, glyph.width, glyph.height);
  return glyph;
}

float Font::Advance(std::string_view letter, std::string_view next) {
  const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{KeyOf(letter)} << 32 | KeyOf(next));
  if (isNew) {
    // If " AV " is 150 wide and " V " is 90, the step from A to V is 60 pixels, or 0.47 type
    // sizes, with the kerning between them included.
    const int pixels = face_->Width(Face::Padded(letter, next)) - face_->Width(Face::Padded(next));
    entry->second = static_cast<float>(pixels) / kFieldScale;
  }
  return entry->second;
}

}  // namespace engine
