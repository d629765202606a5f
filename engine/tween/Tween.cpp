/*
 * Builds tweens as closures and steers them through weak handles. Each object tween takes its
 * starting value at the call, wraps a setter of the target and gives both to the runner at
 * `App().Tweens()`. The methods of the handle only write fields of the shared `TweenState`, so
 * they take effect when the runner next reads them.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

template <class Member, class Value>
void Assign(const std::weak_ptr<TweenState>& handle, Member member, Value value) {
  // A default handle, or one whose tween has been dropped, locks to null and the call does
  // nothing.
  if (const auto state = handle.lock()) (*state).*member = std::move(value);
}

template <class Value, class Set>
Tween Between(SceneObject& target, Value from, Value to, float seconds, Set set) {
  return App().Tweens().Start(target, seconds, [from, to, set = std::move(set)](TweenState&, float progress) {
    set(progress == 1 ? to : from + (to - from) * progress);
  });
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  Assign(state_, &TweenState::ease, ease);
  return *this;
}

Tween Tween::Loop() const {
  Assign(state_, &TweenState::loop, true);
  return *this;
}

Tween Tween::OnStart(Callback<void()> callback) const {
  Assign(state_, &TweenState::onStart, std::move(callback));
  return *this;
}

Tween Tween::OnStep(Callback<void()> callback) const {
  Assign(state_, &TweenState::onStep, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Callback<void()> callback) const {
  Assign(state_, &TweenState::onComplete, std::move(callback));
  return *this;
}

void Tween::Pause() const { Assign(state_, &TweenState::paused, true); }

void Tween::Play() const { Assign(state_, &TweenState::paused, false); }

// Only marks the state. The runner drops it in `Run`, and a callback can call this in the middle
// of a pass.
void Tween::Kill() const { Assign(state_, &TweenState::ended, true); }

bool Tween::IsActive() const {
  const auto state = state_.lock();
  // The target is checked too, since it can be gone before the runner has marked the tween as
  // ended. A paused tween counts as active.
  return state && !state->ended && state->target;
}

Tween TweenValue(SceneObject& target, float from, float to, float seconds, Callback<void(float)> set) {
  return Between(target, from, to, seconds, std::move(set));
}

Tween TweenPosition(SceneObject& target, Vec2 world, float seconds) {
  return Between(target, target.Position(), world, seconds, [&target](Vec2 value) { target.SetPosition(value); });
}

Tween TweenLocalPosition(SceneObject& target, Vec2 local, float seconds) {
  return Between(target, target.LocalPosition(), local, seconds,
                 [&target](Vec2 value) { target.SetLocalPosition(value); });
}

Tween TweenScale(SceneObject& target, float scale, float seconds) {
  return Between(target, target.Scale(), Vec2(scale), seconds, [&target](Vec2 value) { target.SetScale(value); });
}

Tween TweenAngle(SceneObject& target, float degrees, float seconds) {
  // The remainder lies between -180 and 180, so the start is the equal angle nearest to the goal.
  // From 10 to 350 degrees it is -20, and the tween runs from 370 down to 350.
  const float from = degrees - std::remainder(degrees - target.Rotation().z, 360.f);
  return Between(target, from, degrees, seconds, [&target](float value) { target.SetAngle(value); });
}

Tween TweenPath(SceneObject& target, std::vector<Vec2> points, float seconds, Callback<void(int)> onWaypoint) {
  // With at least one point, `points` and `distances` have the same length and `points[last]`
  // exists.
  if (points.empty()) points.push_back(target.Position());
  std::vector<float> distances{0};
  for (std::size_t i = 1; i < points.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
  }
  auto walk = [&target, points = std::move(points), distances = std::move(distances),
               onWaypoint = std::move(onWaypoint), next = std::size_t{0}](TweenState& state, float progress) mutable {
    const float walked = distances.back() * progress;
    // `next` counts the points reached in this pass. With distances 0, 3 and 10 and progress 0.5,
    // 5 units are walked, points 0 and 1 are reported, and the target stands 2 units past point 1.
    // The callback may end the tween, hence the check before each point.
    while (next < points.size() && distances[next] <= walked && !state.ended) {
      if (onWaypoint) onWaypoint(static_cast<int>(next));
      ++next;
    }
    // Progress below 0 reaches no point, so there is none to start from.
    if (state.ended || next == 0) return;
    const std::size_t last = next - 1;
    target.SetPosition(next == points.size() ? points[last]
                                             : MoveTowards(points[last], points[next], walked - distances[last]));
    // A looping tween calls the same closure again, which must report its points from the first.
    if (progress == 1) next = 0;
  };
  return App().Tweens().Start(target, seconds, std::move(walk));
}

void KillTweens(const SceneObject& target) { App().Tweens().KillAllOf(target); }

}  // namespace engine
