/*
 * Sends the button's gate id over the bus to whichever gates listen for it, and sinks the moving
 * part over half a second. Hiding raises the part at once.
 */
#include "Scripts/Gameplay/Elements/GameElement/ButtonElement.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "engine/tween/Tween.h"

namespace GamePlay::Elements::GameElement {

using namespace Gameplay;

void ButtonElement::OnCreate() {
  // Read before anything moves the part, since each raise returns to this height.
  activePos_ = button->LocalPosition().y;
  InitButton();
}

void ButtonElement::InitButton() {
  IsActive = true;
  Raise();
}

void ButtonElement::Raise() { button->SetLocalPosition({0, activePos_}); }

void ButtonElement::ChangeGateMove() {
  IsActive = false;
  Bus().Notify(Topic::SetGateMoveSignal, Signals::SetGateMoveSignal{.Value = gateID});
  engine::TweenLocalPosition(*button, {0, 0}, ButtonDurationChange);
}

}  // namespace GamePlay::Elements::GameElement
