/*
 * Runs the waiting as an app routine.
 */
#include "sdk/Lib/Poll.h"

#include "engine/routine/Routine.h"

namespace ZIRK {
namespace {

constexpr float kPollSeconds = 0.1f;

// The functions are taken by value so that they live on in the routine after PollUntil returns.
engine::Routine Poll(std::function<bool()> condition, std::function<void()> then) {
  while (!condition()) co_await engine::UnscaledSeconds(kPollSeconds);
  then();
}

}  // namespace

void PollUntil(std::function<bool()> condition, std::function<void()> then) {
  engine::StartAppRoutine(Poll(std::move(condition), std::move(then)));
}

}  // namespace ZIRK
