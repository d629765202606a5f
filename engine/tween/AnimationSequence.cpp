/*
 * Sets scales, positions, angles and tints of objects from one clock. Each building call adds a
 * track with a target, a timing and a function that sets the value for an eased progress. `Play`
 * and `OnAnimate` set the clock, and `Apply` works out every value afresh from it, so long frames
 * add up to no error in the values.
 */
#include "engine/tween/AnimationSequence.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace engine {

AnimationSequence& AnimationSequence::Scale(SceneObject& target, Vec2 from, Vec2 to, Timing timing) {
  // The end points are captured by value. The target is handed in on each call, after `Apply` has
  // checked that it is still there.
  tracks_.push_back({target, timing, [=](SceneObject& object, float t) { object.SetScale(glm::mix(from, to, t)); }});
  return *this;
}

AnimationSequence& AnimationSequence::Scale(SceneObject& target, float from, float to, Timing timing) {
  return Scale(target, Vec2(from), Vec2(to), timing);
}

AnimationSequence& AnimationSequence::Move(SceneObject& target, Vec2 from, Vec2 to, Timing timing) {
  tracks_.push_back(
      {target, timing, [=](SceneObject& object, float t) { object.SetLocalPosition(glm::mix(from, to, t)); }});
  return *this;
}

AnimationSequence& AnimationSequence::Turn(SceneObject& target, float fromDegrees, float toDegrees, Timing timing) {
  tracks_.push_back(
      {target, timing, [=](SceneObject& object, float t) { object.SetAngle(glm::mix(fromDegrees, toDegrees, t)); }});
  return *this;
}

AnimationSequence& AnimationSequence::Fade(SceneObject& target, float from, float to, Timing timing) {
  tracks_.push_back({target, timing, [=](SceneObject& object, float t) { object.tint.a = glm::mix(from, to, t); }});
  return *this;
}

void AnimationSequence::Play() {
  time_ = 0;
  playing_ = true;
  Apply();
}

float AnimationSequence::Duration() const {
  float duration = 0;
  // The delay counts: 1 s after a delay of 0.5 s ends at 1.5 s.
  for (const Track& track : tracks_) duration = std::max(duration, track.timing.delay + track.timing.seconds);
  return duration;
}

void AnimationSequence::OnShow() {
  if (mode_ == Mode::Repeat) Play();
}

void AnimationSequence::OnAnimate() {
  if (!playing_) return;
  time_ += App().DeltaTime();
  if (const float duration = Duration(); time_ >= duration) {
    playing_ = mode_ == Mode::Repeat;
    // A repeat keeps what it ran over, 2.1 s of 2 s becoming 0.1 s. A single play stops exactly at
    // the end, and the call below still sets the final values.
    time_ = playing_ ? time_ - duration : duration;
  }
  Apply();
}

// Tracks yet to begin set their first value, the soonest last; then those that have begun overrule them.
void AnimationSequence::Apply() const {
  // Backwards, so the track added first writes last. With a fade from 0 to 1 after 0.5 s and one
  // from 1 to 0 after 2 s, alpha starts at 0, not at 1.
  for (auto track = tracks_.rbegin(); track != tracks_.rend(); ++track) {
    if (track->target && time_ < track->timing.delay) track->apply(*track->target, 0);
  }
  for (const auto& [target, timing, apply] : tracks_) {
    if (!target || time_ < timing.delay) continue;
    // A track of 0 s is over as soon as its delay is, so nothing is divided by zero.
    const bool over = time_ >= timing.delay + timing.seconds;
    apply(*target, over ? 1 : Eased(timing.ease, (time_ - timing.delay) / timing.seconds));
  }
}

}  // namespace engine
