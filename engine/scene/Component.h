#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider;
class SceneObject;

/// One behaviour or look of a scene object, which owns it. The engine calls the steps; an exception that leaves one is
/// logged and the frame goes on. `Object()` is not there yet in a constructor.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *object_; }
  /// Where the object is in the world.
  Vec2 Position() const;
  /// The object is shown, and neither it nor this component is about to be destroyed.
  bool IsLive() const { return live_; }
  /// Live, and not held up by something of the system that covers the game.
  bool IsRunning() const;

  /// Runs the routine up to its first wait. It ends when the object is hidden or this component destroyed; on a hidden
  /// object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Destroys this component, and not its object, at the end of the frame.
  void DestroyComponent();

 protected:
  /// Once, when the object is first shown. Of all that is shown together, every `OnCreate` runs before any `OnShow`.
  virtual void OnCreate() {}
  virtual void OnShow() {}
  /// Once, before the first `OnFrame`, when the frame next reaches its start-ups.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  /// Every frame, after the routines and tweens: for what only moves pictures.
  virtual void OnAnimate() {}
  virtual void OnHide() {}
  /// At the end of the frame of destruction, after `OnHide`, and only if `OnCreate` ran. `Ref`s still hold.
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Physics;
  friend class SceneObject;
  friend class SceneTree;

  SceneObject* object_ = nullptr;
  std::uint64_t serial_ = 0;
  bool live_ = false;
  bool created_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool destroyed_ = false;
  bool hasRoutines_ = false;
};

}  // namespace engine
