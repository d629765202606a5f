#pragma once

#include "Scripts/Utils/InputSystem.h"

namespace Gameplay::DrawMechanic {

/// Turns the finger into lines, by the rules of one mode.
class IDrawerController {
 public:
  virtual ~IDrawerController() = default;
  /// Every frame; null when there is no usable touch.
  virtual void OnTouchScreen(const Utils::TouchScreenModel* /*obj*/) {}
};

}  // namespace Gameplay::DrawMechanic
