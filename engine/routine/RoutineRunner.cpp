/*
 * Keeps the started coroutines in a list and resumes each one when the wait it stands at is over.
 * A start runs the routine at once, up to its first wait. Later, one pass handles waits for time
 * and for conditions, and another handles those for the end of the frame and then frees the ended
 * states.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/core/Application.h"

namespace engine {
namespace {

// Lets a wait of a whole number of frames end on that frame in spite of rounding.
constexpr double kTimeSlack = 1e-4;

}  // namespace

RoutineHandle RoutineRunner::Start(Routine routine, const Component* owner) {
  const auto state = Recycler::MakeShared<RoutineState>(RoutineState{std::move(routine), owner});
  state->routine.handle_.promise().state = state.get();
  state->waiter = state->routine.handle_;
  states_.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

void RoutineRunner::StopAllOf(const Component& owner) {
  for (const auto& state : states_) {
    if (state->owner == &owner) state->ended = true;
  }
}

void RoutineRunner::Run() {
  // The size is read anew each time, since a resumed routine may start another. The states lie on
  // the heap, so `state` survives the list's growth.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& state = *states_[i];
    if (MayRun(state) && state.waitingSince != App().FrameCount() && WaitIsOver(state)) Resume(state);
  }
}

void RoutineRunner::RunEndOfFrame() {
  // The count is fixed first, so a routine started during this pass waits for the next one.
  for (std::size_t i = 0, count = states_.size(); i < count; ++i) {
    RoutineState& state = *states_[i];
    if (MayRun(state) && state.wait->kind_ == Wait::Kind::EndOfFrame) Resume(state);
  }
  std::erase_if(states_, [](const auto& state) { return state->ended; });
}

void RoutineRunner::Clear() { const auto states = std::exchange(states_, {}); }

bool RoutineRunner::MayRun(const RoutineState& state) {
  return !state.ended && (state.owner ? state.owner->IsRunning() : !App().IsSuspended());
}

bool RoutineRunner::WaitIsOver(RoutineState& state) {
  Wait& wait = *state.wait;
  switch (wait.kind_) {
    case Wait::Kind::Seconds:
      // While time stands still nothing is added, and even a wait of 0 seconds goes on.
      return App().DeltaTime() > 0 && (state.secondsWaited += App().DeltaTime()) >= wait.seconds_ - kTimeSlack;
    case Wait::Kind::UnscaledSeconds:
      return (state.secondsWaited += kFrameSeconds) >= wait.seconds_ - kTimeSlack;
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::Condition:
      break;
  }
  try {
    // The condition may stop its own routine, which must then not be resumed.
    return wait.condition_() && !state.ended;
  } catch (const std::exception& error) {
    Log::Error("Exception in a routine: {}", error.what());
    state.ended = true;
    return false;
  }
}

void RoutineRunner::Resume(RoutineState& state) {
  state.waiter.resume();
  if (!state.routine.handle_.done()) return;
  state.ended = true;
  Log::Guarded("a routine", [&] { state.routine.await_resume(); });
}

}  // namespace engine
