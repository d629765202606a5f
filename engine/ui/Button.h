#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Is clicked by a touch that begins and ends in its object's rectangle. It draws nothing itself.
class Button : public Widget {
 public:
  enum class State { Normal, Pressed, Off };

  Button() { blocksTouches = true; }

  Event<> onClick;
  /// For the button's look.
  Event<State> onStateChanged;

  /// A button that is off still stops touches.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return state_ != State::Off; }

 protected:
  void OnHide() override { SetPressed(false); }

 private:
  friend class UiEvents;
  void SetPressed(bool pressed);
  void SetState(State state);

  State state_ = State::Normal;
};

}  // namespace engine
