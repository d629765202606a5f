/*
 * Passes each touch of a board element on to that element, after the crash effects and the loss if
 * it is an obstacle.
 */
#include "Scripts/Gameplay/Character/Player/ObstacleInteractionArea.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Gameplay/Elements/IElement.h"
#include "engine/physics/Collider.h"

namespace Gameplay::Character::Player {

void ObstacleInteractionArea::OnTriggerEnter(engine::Collider& other) {
  auto* element = other.Object().Get<Elements::IElement>();
  if (!element) return;
  if (element->IsObstacle()) {
    Vibrate(kBumpVibration);
    Sounds().PlaySFXByName(Sfx::Crash);
    smokeFx->Play();
    EndLevel(GameState::Lose);
  }
  // The element acts on the parent, which is the character, not on this area.
  element->Execute(*Object().Parent());
}

}  // namespace Gameplay::Character::Player
