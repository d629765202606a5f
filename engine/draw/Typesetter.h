#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/BitmapCache.h"
#include "engine/draw/Font.h"
#include "engine/draw/Painter.h"

namespace engine {

/// Breaks a text into lines, fits it into its rectangle and turns it into pixels.
class Typesetter {
 public:
  /// For a rectangle of size `room`, at `scale` pixels to its unit. The result's area is from the rectangle's centre.
  Raster Set(std::string_view text, const TextStyle& style, Vec2 room, float scale);
  /// Does the slow part of each common letter's first use now.
  void PrepareLetters();

 private:
  struct Line {
    std::string_view text;
    float width;
  };
  /// Leaves the lines in `lines_`, and gives the share of the style's size at which they fit.
  float Fit(std::string_view text, const TextStyle& style, Vec2 room);
  /// Lengths are in type sizes.
  void BreakLines(std::string_view text, float maxWidth);
  float WidthOf(std::string_view text);
  /// Calls `visit(letter, x)` for each letter, and gives the width of them all.
  template <class Visit>
  float Walk(std::string_view text, Visit visit);

  Font font_;
  std::vector<Line> lines_;
  /// Added to each space, lest an outline run the words together.
  float extraSpace_ = 0;
};

}  // namespace engine
