#pragma once

namespace engine {

/// Turns the time between two drawings into game frames, so that the game runs at one speed on every display.
class FramePacer {
 public:
  /// A stall longer than this many frames is not caught up.
  static constexpr int kMaxCatchUp = 6;

  /// How many game frames are due now that `seconds` more have passed.
  int Advance(double seconds);
  double SecondsToNextFrame() const;

 private:
  double owed_ = 0;
};

}  // namespace engine
