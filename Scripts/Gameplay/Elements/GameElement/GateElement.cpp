#include "Scripts/Gameplay/Elements/GameElement/GateElement.h"

#include "Scripts/Gameplay/BoardContext.h"

namespace GamePlay::Elements::GameElement {

using namespace Gameplay;

void GateElement::OnStart() {
  gate->SetActive(true);
  Bus().AddObserver(Topic::SetGateMoveSignal, {this, &GateElement::SetGateMove});
}

// The gate goes back to how its template made it, shut, for whatever outlives the element; when the whole tree goes
// it may have gone first.
void GateElement::OnDestroy() {
  Bus().RemoveObserver(Topic::SetGateMoveSignal, {this, &GateElement::SetGateMove});
  if (gate) gate->SetActive(true);
}

void GateElement::SetGateMove(const Signals::SetGateMoveSignal& data) {
  if (data.Value == gateID) gate->SetActive(false);
}

}  // namespace GamePlay::Elements::GameElement
