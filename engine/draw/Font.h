#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The game's typeface. A letter is kept as a field of distances from its edge, which gives it sharp at any size and
/// with a round outline of any width. Letters are single UTF-8 characters; lengths are in type sizes, with y down.
class Font {
 public:
  /// The field's pixels to the type size.
  static constexpr int kFieldScale = 128;
  /// How far the field reaches beyond the letter, and so the widest outline.
  static constexpr float kReach = 0.25f;

  struct Glyph {
    /// The field's top-left corner, from the letter's place on the baseline.
    Vec2 corner{0};
    int width = 0;
    int height = 0;
    /// In 256ths of the field's pixels; negative inside the letter.
    std::vector<std::int16_t> distances;

    /// `at` counts the field's pixels from its corner; so does the result.
    float DistanceAt(Vec2 at) const;
  };

  /// Throws if the font's file can't be read.
  Font();
  ~Font();

  /// Takes the first letter off `text`.
  static std::string_view TakeLetter(std::string_view& text);
  const Glyph& GlyphOf(std::string_view letter);
  /// From `letter` to `next`, which may be empty; kerned.
  float Advance(std::string_view letter, std::string_view next);
  float CapitalHeight() const { return capitalHeight_; }

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  float capitalHeight_ = 0;
  std::unordered_map<std::uint32_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, float> advances_;
};

}  // namespace engine
