/*
 * Owns the states of the running tweens and advances them in `Run`, where those that have ended
 * are erased after the loop. Everything else ends a tween by setting its flag, so the list never
 * shrinks while callbacks run.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Application.h"

namespace engine {
namespace {

// Lets a tween of a whole number of frames end on that frame in spite of rounding.
constexpr double kTimeSlack = 1e-4;

}  // namespace

Tween TweenRunner::Start(SceneObject& target, float seconds, Callback<void(TweenState&, float)> apply) {
  return Tween(states_.emplace_back(Recycler::MakeShared<TweenState>(TweenState{target, seconds, std::move(apply)})));
}

void TweenRunner::KillAllOf(const SceneObject& target) {
  for (const auto& state : states_) {
    if (state->target.Get() == &target) state->ended = true;
  }
}

void TweenRunner::Run() {
  // Callbacks may start tweens, which makes the vector grow. The count taken here leaves those for
  // the next run, and the index stays good when the storage moves.
  for (std::size_t i = 0, count = states_.size(); i < count; ++i) {
    TweenState& state = *states_[i];
    // This comes first because the test for suspension below uses the target.
    if (!state.target || state.target->IsDoomed()) state.ended = true;
    if (state.ended || state.paused || (App().IsSuspended() && !state.target->IsSystem())) continue;
    try {
      Advance(state);
    } catch (const std::exception& error) {
      Log::Error("Exception in a tween: {}", error.what());
      state.ended = true;
    }
  }
  std::erase_if(states_, [](const auto& state) { return state->ended; });
}

// Any callback may kill the tween, after which no other is called.
void TweenRunner::Advance(TweenState& state) {
  if (!std::exchange(state.started, true) && state.onStart) state.onStart();
  if (state.ended) return;
  state.elapsed += App().DeltaTime();
  // A tween of 0 seconds is over at once and never reaches the division.
  const bool passIsOver = state.elapsed >= state.seconds - kTimeSlack;
  state.apply(state, passIsOver ? 1 : Eased(state.ease, static_cast<float>(state.elapsed / state.seconds)));
  if (!passIsOver || state.ended) return;
  state.elapsed = 0;
  if (state.onStep) state.onStep();
  // The flag is set before `onComplete`, which therefore finds the tween inactive. If `onStep`
  // killed it, the exchange gives true and `onComplete` is skipped.
  if (state.loop || std::exchange(state.ended, true)) return;
  if (state.onComplete) state.onComplete();
}

}  // namespace engine
