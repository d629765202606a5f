/*
 * Passes control between nested routines, and records waits in the `RoutineState` that they share.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Application.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  if (finished.promise().caller) return finished.promise().caller;
  // A routine that no other awaits hands control back to whoever resumed it.
  return std::noop_coroutine();
}

Routine::Handle Routine::await_suspend(Handle caller) {
  // Sharing the state lets a wait in the innermost routine hold up the whole chain.
  handle_.promise().state = caller.promise().state;
  handle_.promise().caller = caller;
  return handle_;
}

void Routine::await_resume() const {
  // An exception in the awaited routine surfaces here, at its caller's `co_await`.
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Routine::Free() {
  if (handle_) handle_.destroy();
}

void Wait::await_suspend(Routine::Handle waiter) {
  RoutineState& state = *waiter.promise().state;
  state.waiter = waiter;
  state.waitingSince = App().FrameCount();
  state.secondsWaited = 0;
  state.wait = std::move(*this);
}

void RoutineHandle::Stop() {
  // Only sets a flag, since a routine may stop itself while its frame is still in use.
  if (const auto state = state_.lock()) state->ended = true;
}

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->ended;
}

RoutineHandle StartAppRoutine(Routine routine) { return App().Routines().Start(std::move(routine), nullptr); }

}  // namespace engine
