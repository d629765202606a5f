#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;
struct TweenState;

/// The handle of a running tween; it is safe to keep and use after the end. A tween goes on while its target is
/// hidden and is dropped when the target is destroyed, so its callbacks may use the target and its components.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  /// `Ease::OutQuad` unless set.
  Tween SetEase(Ease ease) const;
  /// Repeats from the start without end.
  Tween Loop() const;
  /// At the first update.
  Tween OnStart(Callback<void()> callback) const;
  /// At the end of every pass.
  Tween OnStep(Callback<void()> callback) const;
  Tween OnComplete(Callback<void()> callback) const;

  void Pause() const;
  void Play() const;
  /// Stops where it is, with no callback.
  void Kill() const;
  bool IsActive() const;

 private:
  std::weak_ptr<TweenState> state_;
};

Tween TweenValue(SceneObject& target, float from, float to, float seconds, Callback<void(float)> set);
Tween TweenPosition(SceneObject& target, Vec2 world, float seconds);
Tween TweenLocalPosition(SceneObject& target, Vec2 local, float seconds);
Tween TweenScale(SceneObject& target, float scale, float seconds);
/// About z, by the shortest way.
Tween TweenAngle(SceneObject& target, float degrees, float seconds);
/// Through the world points at an even speed, taking `seconds` even if the path has no length. `onWaypoint` gets the
/// index of each point as it is reached.
Tween TweenPath(SceneObject& target, std::vector<Vec2> points, float seconds, Callback<void(int)> onWaypoint = {});
void KillTweens(const SceneObject& target);

}  // namespace engine
