#include "engine/core/FramePacer.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {
namespace {

// A frame may run this share early, so that a 60 Hz display's jitter doesn't give none and then two.
constexpr double kEarly = 0.2;

}  // namespace

int FramePacer::Advance(double seconds) {
  owed_ = std::min<double>(owed_ + seconds * kFramesPerSecond, kMaxCatchUp);
  const int frames = static_cast<int>(owed_ + kEarly);
  owed_ -= frames;
  return frames;
}

double FramePacer::SecondsToNextFrame() const { return (1 - owed_) / kFramesPerSecond; }

}  // namespace engine
