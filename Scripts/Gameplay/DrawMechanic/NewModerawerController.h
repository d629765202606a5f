#pragma once

#include "Scripts/Gameplay/DrawMechanic/StrokeController.h"
#include "Scripts/Gameplay/NewModeElement/Target/Door.h"

namespace Gameplay::DrawMechanic {

/// Draws in the parking yard: a line that ends on a free door stays, and any other is erased.
class NewModerawerController : public StrokeController {
 public:
  /// The door at the point, unless it is taken or something else is found there first; or null.
  NewModeElement::Target::Door* GetNearlyTarget(engine::Vec2 point) const;

 protected:
  void AnnouncePickUp(Character::Player::Player& monster) override;
  void FinishLine(Character::Player::Player& monster, DrawLine& line) override;
};

}  // namespace Gameplay::DrawMechanic
