#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class ScrollView;
class Widget;
struct Touch;

/// Turns touches into presses, clicks and scrolling. Reach it with `App().Ui()`.
class UiEvents {
 public:
  /// The topmost widget that blocks touches at that screen pixel, or null.
  Widget* HitTest(Vec2 pixel) const;
  /// The button that a touch there would press, or null.
  Button* ButtonAt(Vec2 pixel) const;
  /// Whether that finger lay on a widget that blocks touches when this frame's touches were handed out. It is the
  /// interface as the finger found it: a click that opens another screen in the same frame changes nothing here.
  bool IsPointerOverUi(std::int64_t fingerId) const { return fingerOverUi_ == fingerId; }

 private:
  friend class Application;
  void Dispatch();
  void Begin(const Touch& touch);
  void Follow(const Touch& touch);
  void End(bool mayClick, Vec2 pixel);
  ScrollView* ScrollViewAt(Vec2 pixel) const;

  std::optional<std::int64_t> finger_;
  Vec2 pressedAt_{0};
  Vec2 lastAt_{0};
  bool dragging_ = false;
  Ref<Button> button_;
  Ref<ScrollView> scrollView_;
  std::optional<std::int64_t> fingerOverUi_;
};

}  // namespace engine
