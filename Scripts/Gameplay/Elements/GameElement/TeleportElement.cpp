/*
 * Moves a walker to the first other teleport with its id and locks that one, so that arriving
 * there doesn't send the walker straight back. While locked, a teleport measures each frame how
 * far the walker has gone.
 */
#include "Scripts/Gameplay/Elements/GameElement/TeleportElement.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Gameplay/Character/Player/Player.h"

namespace GamePlay::Elements::GameElement {

using namespace Gameplay;

void TeleportElement::Execute(engine::SceneObject& obj) {
  TeleportElement* partner = CanTeleport ? FindPartner() : nullptr;
  // A locked teleport, or one without a partner, doesn't even stop the walker.
  if (!partner) return;
  obj.Get<Character::Player::Player>()->StopPlayer();
  PlayerTransform = obj;
  partner->PlayerTransform = obj;
  partner->CanTeleport = false;
  obj.SetPosition(partner->Position());
  PlayIfSoundOn(*teleportSFX);
}

void TeleportElement::OnFrame() {
  if (CanTeleport) return;
  // An empty reference unlocks too, or a vanished walker would keep the teleport locked.
  CanTeleport = !PlayerTransform || glm::distance(Position(), PlayerTransform->Position()) > RadiusCollider;
}

TeleportElement* TeleportElement::FindPartner() const {
  for (const auto& other : State().TeleportGates) {
    if (other && other.Get() != this && other->gateID == gateID) return other.Get();
  }
  return nullptr;
}

}  // namespace GamePlay::Elements::GameElement
