#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"
#include "Scripts/Signals/Signals.h"

namespace Gameplay::NewModeElement::Elements {

/// A gate of the parking yard. It vanishes when a button of the same id is pressed.
class PGateElement : public Gameplay::Elements::BoardElement {
 public:
  using BoardElement::BoardElement;

  int gateID = 0;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetGateMove(const Signals::SetGateMoveSignal& data);
};

}  // namespace Gameplay::NewModeElement::Elements
