#pragma once

#include <cstdint>

namespace engine {

/// Random numbers that are the same for one seed with every compiler.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  /// From 0 up to, but without, `count`, which must be positive.
  int Below(int count);
  /// From 0 to 1.
  float Value();
  float Range(float low, float high) { return low + (high - low) * Value(); }

 private:
  std::uint64_t state_;
};

}  // namespace engine
