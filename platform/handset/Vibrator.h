#pragma once

#include <cstdint>

namespace platform {

/// A phone's vibrator. One that refuses says nothing.
class Vibrator {
 public:
  static constexpr int kDefaultAmplitude = -1;

  virtual ~Vibrator() = default;

  /// The way of API levels below 26.
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  /// Plays a one-shot effect, from API level 26.
  virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
};

}  // namespace platform
