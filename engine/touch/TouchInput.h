#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  std::int64_t fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  /// In screen pixels.
  Vec2 position{0};
};

/// The fingers on the screen, frame by frame. A finger's press, its last move and its release each get a frame of
/// their own, however quickly they came. Reach it with `App().Touches()`.
class TouchInput {
 public:
  /// This frame's touches, the oldest finger first.
  std::span<const Touch> Current() const { return current_; }

  void Press(std::int64_t fingerId, Vec2 pixel) { pending_.push_back({fingerId, TouchPhase::Began, pixel}); }
  void Move(std::int64_t fingerId, Vec2 pixel);
  void Release(std::int64_t fingerId) { pending_.push_back({fingerId, TouchPhase::Ended}); }
  /// Every finger is taken off without meaning it.
  void CancelAll();

  struct Wheel {
    /// Positive away from the user.
    float notches = 0;
    Vec2 position{0};
  };
  void Scroll(float notches, Vec2 pixel) { pendingWheel_ = {pendingWheel_.notches + notches, pixel}; }
  const Wheel& CurrentWheel() const { return wheel_; }

 private:
  friend class Application;
  void BeginFrame(bool suspended);
  bool Apply(const Touch& change);

  std::vector<Touch> current_;
  std::vector<Touch> pending_;
  /// What the game had under way when it was suspended; cancelled when it is back.
  std::vector<Touch> interrupted_;
  bool wasSuspended_ = false;
  Wheel wheel_;
  Wheel pendingWheel_;
};

}  // namespace engine
