/*
 * Turns the projectile along its velocity, then hands that velocity to its body.
 */
#include "Scripts/Gameplay/Elements/GameElement/Projectile.h"

#include <cmath>

namespace GamePlay::Elements::GameElement {

void Projectile::ActiveProjectile() {
  SetAngle();
  SetVelocity();
}

// Zero degrees is up: a velocity of (1, 0) gives 90, negated to -90, a clockwise turn.
void Projectile::SetAngle() { Object().SetAngle(-std::atan2(Velocity.x, Velocity.y) / engine::kRadiansPerDegree); }

}  // namespace GamePlay::Elements::GameElement
