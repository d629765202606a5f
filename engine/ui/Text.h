#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// A text in its object's rectangle. The widget's `color` tints both the letters and their outline.
class Text : public Widget {
 public:
  explicit Text(std::string content = {}, const TextStyle& look = {}) : text(std::move(content)), style(look) {}

  std::string text;
  TextStyle style;

  void Draw(Painter& painter, const Pen& pen) const override;
};

}  // namespace engine
