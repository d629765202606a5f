/*
 * Passes changes of state through `SetState`, which raises `onStateChanged` only when the state
 * really differs.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
  if (interactable != IsInteractable()) SetState(interactable ? State::Normal : State::Off);
}

void Button::SetPressed(bool pressed) {
  // A press or release leaves a button that is off as it is.
  if (IsInteractable()) SetState(pressed ? State::Pressed : State::Normal);
}

void Button::SetState(State state) {
  if (std::exchange(state_, state) != state) onStateChanged.Raise(state);
}

}  // namespace engine
