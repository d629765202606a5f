#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

/// When a track of a sequence runs, in seconds from the sequence's start.
struct Timing {
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  float delay = 0;
};

/// A short replayable animation of a few objects, such as an intro or an outro. It stops when its object is hidden.
/// Tracks that change the same value are added in the order of their times.
class AnimationSequence : public Component {
 public:
  enum class Mode {
    /// Plays once when asked.
    OnRequest,
    /// Plays from the start whenever the object is shown, without end: for what bobs, spins or glows.
    Repeat,
  };

  explicit AnimationSequence(Mode mode = Mode::OnRequest) : mode_(mode) {}

  AnimationSequence& Scale(SceneObject& target, Vec2 from, Vec2 to, Timing timing);
  AnimationSequence& Scale(SceneObject& target, float from, float to, Timing timing);
  /// Between two local positions.
  AnimationSequence& Move(SceneObject& target, Vec2 from, Vec2 to, Timing timing);
  AnimationSequence& Turn(SceneObject& target, float fromDegrees, float toDegrees, Timing timing);
  AnimationSequence& Fade(SceneObject& target, float from, float to, Timing timing);

  /// From the start, whose values are set at once.
  void Play();
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  float Duration() const;

 protected:
  void OnShow() override;
  void OnHide() override { Stop(); }
  void OnAnimate() override;

 private:
  struct Track {
    Ref<SceneObject> target;
    Timing timing;
    std::function<void(SceneObject&, float)> apply;
  };
  void Apply() const;

  Mode mode_;
  std::vector<Track> tracks_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace engine
