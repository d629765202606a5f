#pragma once

#include "Scripts/Gameplay/DrawMechanic/StrokeController.h"

namespace Gameplay::DrawMechanic {

/// Draws in the maze: on release the walker sets off, whether or not its line ends at home.
class DrawerController : public StrokeController {
 public:
  /// The homes' colliders.
  engine::LayerMask toiletLayer = 0;

  /// The home at the point, or null.
  Character::Toilet::Toilet* GetNearlyTarget(engine::Vec2 point) const;

 protected:
  void AnnouncePickUp(Character::Player::Player& walker) override;
  void FinishLine(Character::Player::Player& walker, DrawLine& line) override;
};

}  // namespace Gameplay::DrawMechanic
