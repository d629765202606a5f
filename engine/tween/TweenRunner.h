#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenState {
  Ref<SceneObject> target;
  float seconds = 0;
  /// Gets the eased progress, which is exactly 1 at the end.
  Callback<void(TweenState&, float)> apply;
  Callback<void()> onStart;
  Callback<void()> onStep;
  Callback<void()> onComplete;
  Ease ease = Ease::OutQuad;
  double elapsed = 0;
  bool loop = false;
  bool paused = false;
  bool started = false;
  bool ended = false;
};

/// Moves every tween once a frame, in the order of their starts.
class TweenRunner {
 public:
  Tween Start(SceneObject& target, float seconds, Callback<void(TweenState&, float)> apply);
  void KillAllOf(const SceneObject& target);
  void Run();

 private:
  static void Advance(TweenState& state);

  std::vector<std::shared_ptr<TweenState>> states_;
};

}  // namespace engine
