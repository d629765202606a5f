/*
 * Advances a 64-bit state and scrambles it; `Below` and `Value` each use up one number.
 */
#include "engine/core/Random.h"

namespace engine {

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }

float Random::Value() {
  constexpr std::uint64_t kLargest = (1 << 24) - 1;
  // A float holds 24 bits exactly, so both 0 and 1 can occur.
  return static_cast<float>(Next() & kLargest) / kLargest;
}

}  // namespace engine
