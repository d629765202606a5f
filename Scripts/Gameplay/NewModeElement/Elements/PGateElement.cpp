/*
 * Listens on the bus from start to destruction for the gate id of a pressed button, and hides its
 * whole object on a match.
 */
#include "Scripts/Gameplay/NewModeElement/Elements/PGateElement.h"

#include "Scripts/Gameplay/BoardContext.h"

namespace Gameplay::NewModeElement::Elements {

void PGateElement::OnStart() { Bus().AddObserver(Topic::SetGateMoveSignal, {this, &PGateElement::SetGateMove}); }

// Names the same pair as was added, so the bus keeps no pointer to a destroyed gate.
void PGateElement::OnDestroy() { Bus().RemoveObserver(Topic::SetGateMoveSignal, {this, &PGateElement::SetGateMove}); }

void PGateElement::SetGateMove(const Signals::SetGateMoveSignal& data) {
  if (data.Value == gateID) Object().SetActive(false);
}

}  // namespace Gameplay::NewModeElement::Elements
