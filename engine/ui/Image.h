#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A picture in its object's rectangle.
class Image : public Widget {
 public:
  enum class Fit {
    Stretch,
    /// Keeps its shape and is all seen.
    Inside,
    /// Keeps its shape and its size, growing only if it must to cover the rectangle. It may stick out.
    Cover,
  };

  explicit Image(Picture picture = {}, Fit howToFit = Fit::Inside) : sprite(std::move(picture)), fit(howToFit) {}
  /// A nine-slice panel; see `Painter::DrawSliced`.
  Image(Picture picture, Vec2 sliceBorder) : sprite(std::move(picture)), fit(Fit::Stretch), border(sliceBorder) {}

  Picture sprite;
  Fit fit;
  Vec2 border{0};

  /// Gives the object the picture's own size.
  void SetNativeSize();
  void Draw(Painter& painter, const Pen& pen) const override;
};

}  // namespace engine
