/*
 * Puts an action off with a coroutine that awaits a time or a frame's end.
 */
#include "platform/standin/Later.h"

#include "engine/routine/Routine.h"

namespace platform {
namespace {

using namespace engine;

// Parameters are taken by value, since the coroutine outlives its caller's arguments.
Routine RunAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

void Later(float seconds, std::function<void()> action) {
  StartAppRoutine(RunAfter(UnscaledSeconds(seconds), std::move(action)));
}

void WhenUncovered(std::function<void()> action) { StartAppRoutine(RunAfter(EndOfFrame(), std::move(action))); }

}  // namespace platform
