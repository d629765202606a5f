/*
 * Turns finger events, which may come at any moment, into one steady list of touches for each
 * frame. Events wait in `pending_` until `BeginFrame` applies them in order, stopping at the first
 * that needs a later frame.
 */
#include "engine/touch/TouchInput.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

void TouchInput::Move(std::int64_t fingerId, Vec2 pixel) { pending_.push_back({fingerId, TouchPhase::Moved, pixel}); }

void TouchInput::CancelAll() {
  // Presses still waiting are dropped too, so those fingers never show.
  pending_.clear();
  for (const Touch& touch : current_) pending_.push_back({touch.fingerId, TouchPhase::Canceled});
}

void TouchInput::BeginFrame(bool suspended) {
  wheel_ = std::exchange(pendingWheel_, {});
  // Finished touches have had their frame. They must go before the next line overwrites the phase
  // that marks them.
  std::erase_if(current_, IsOver);
  for (Touch& touch : current_) touch.phase = TouchPhase::Stationary;

  if (std::exchange(wasSuspended_, suspended) != suspended) {
    if (suspended) {
      interrupted_ = std::exchange(current_, {});
    } else if (!interrupted_.empty()) {
      // The cancellations get this frame to themselves; waiting events stay for the next one.
      current_ = std::exchange(interrupted_, {});
      for (Touch& touch : current_) touch.phase = TouchPhase::Canceled;
      return;
    }
  }
  auto change = pending_.begin();
  while (change != pending_.end() && Apply(*change)) ++change;
  // Everything behind a change that must wait stays too, even for other fingers, which keeps the
  // order.
  pending_.erase(pending_.begin(), change);
}

// False when the change must wait for a frame of its own.
bool TouchInput::Apply(const Touch& change) {
  const auto touch = std::ranges::find(current_, change.fingerId, &Touch::fingerId);
  if (touch == current_.end()) {
    if (change.phase == TouchPhase::Began) current_.push_back(change);
    return true;
  }
  // A press, a move and a release that come together take three frames: `Began`, `Moved`, `Ended`.
  const bool untouched = touch->phase == TouchPhase::Stationary;
  if (IsOver(change)) {
    if (untouched) touch->phase = change.phase;
    return untouched;
  }
  // Moves within a frame merge into the last, but none may hide a press or an ending.
  if (!untouched && touch->phase != TouchPhase::Moved) return false;
  if (change.position != touch->position) *touch = {change.fingerId, TouchPhase::Moved, change.position};
  return true;
}

}  // namespace engine
