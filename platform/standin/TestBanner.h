#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace platform {

/// What a network's stand-in shows for an advert beside the game: a canvas with the buttons "banner" and, while it is
/// expanded, "collapse". It is on the screen while it holds an advert and is not hidden.
class TestBanner {
 public:
  struct Layout {
    std::string name;
    std::string network;
    engine::Vec2 sizeDp{0};
    /// The point that the banner and the screen have in common, as fractions of each from the bottom-left.
    engine::Vec2 anchor{0};
    engine::Vec2 offsetDp{0};
  };

  explicit TestBanner(Layout layout) : layout_(std::move(layout)) {}

  /// Once for each advert, when it is first seen.
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onCollapsed;

  /// Takes a new advert in place of the last.
  void Fill(bool expanded);
  void SetVisible(bool visible);
  bool IsExpanded() const { return expanded_; }
  void Remove();

 private:
  void Refresh();
  void Build(engine::SceneObject& canvas) const;

  Layout layout_;
  engine::Ref<engine::SceneObject> canvas_;
  bool visible_ = true;
  bool expanded_ = false;
  bool unseen_ = false;
};

}  // namespace platform
