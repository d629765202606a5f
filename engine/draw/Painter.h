#pragma once

#include <span>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/draw/Picture.h"

namespace engine {

/// How something is put on the screen: from its own space, where y points up, to screen pixels, where it points down.
struct Pen {
  Affine toScreen;
  Color tint;

  Pen Tinted(Color color) const { return {toScreen, tint * color}; }
  Pen Placed(const Affine& local) const { return {toScreen * local, tint}; }
};

enum class Align { Left, Centre, Right };

struct TextStyle {
  /// The height of the type, in the units of the text's rectangle.
  float size = 48;
  Color color{};
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  Align align = Align::Centre;
  /// Breaks lines at the rectangle's width. A text that still doesn't fit is made smaller until it does.
  bool wrap = false;

  bool operator==(const TextStyle&) const = default;
};

/// The strokes that everything on the screen is made of. Pictures and texts come out sharp at any size.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual void FillRect(const Rect& area, const Pen& pen) = 0;
  /// Stretched over `area`.
  virtual void DrawPicture(const Picture& picture, const Rect& area, const Pen& pen) = 0;
  /// Nine-slice: `border` picture pixels at each side keep their shape, one to a unit, and shrink evenly only when the
  /// area is too small for them. Along an axis whose border is 0 the picture is stretched whole.
  virtual void DrawSliced(const Picture& picture, const Rect& area, Vec2 border, const Pen& pen) = 0;
  /// Stretched over `area` and rolled round by `offset`, in fractions of itself.
  virtual void DrawScrolled(const Picture& picture, const Rect& area, Vec2 offset, const Pen& pen) = 0;
  /// Smooth, with round joints and ends.
  virtual void DrawLine(std::span<const Vec2> points, float width, const Pen& pen) = 0;
  /// Centred vertically in `area`; a line break starts a new line. An area without a width sets no limit.
  virtual void DrawText(std::string_view text, const TextStyle& style, const Rect& area, const Pen& pen) = 0;
  /// Until the matching `PopClip`, nothing is drawn outside `screenArea` or outside the clips before it.
  virtual void PushClip(const Rect& screenArea) = 0;
  virtual void PopClip() = 0;
};

}  // namespace engine
