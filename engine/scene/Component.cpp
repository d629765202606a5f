/*
 * Links a component to the routine runner and to the scene tree's list of what to destroy, and
 * works out whether it may run.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineRunner.h"
#include "engine/scene/SceneTree.h"

namespace engine {

Vec2 Component::Position() const { return object_->Position(); }

bool Component::IsRunning() const { return live_ && (!App().IsSuspended() || object_->IsSystem()); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!live_) return {};
  hasRoutines_ = true;
  return App().Routines().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
  // With no routine started since the last stop, the runner's list needn't be searched.
  if (std::exchange(hasRoutines_, false)) App().Routines().StopAllOf(*this);
}

void Component::DestroyComponent() {
  if (std::exchange(doomed_, true)) return;
  live_ = false;
  Tree().doomedComponents_.emplace_back(this);
}

}  // namespace engine
