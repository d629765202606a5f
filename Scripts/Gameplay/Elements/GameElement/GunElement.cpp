/*
 * Keeps one projectile in use: a routine begun on show puts it at the spawn point, aims it and
 * launches it, then waits five seconds and repeats. Hiding ends the routine.
 */
#include "Scripts/Gameplay/Elements/GameElement/GunElement.h"

#include "Scripts/Gameplay/Elements/GameElement/Projectile.h"

namespace GamePlay::Elements::GameElement {

using namespace engine;

namespace {

constexpr float kShotSpeed = 2;
constexpr float kReloadSeconds = 5;

}  // namespace

Vec2 ToVector(ShootDirection direction) {
  switch (direction) {
    case ShootDirection::Top:
      return {0, 1};
    case ShootDirection::Down:
      return {0, -1};
    case ShootDirection::Left:
      return {-1, 0};
    case ShootDirection::Right:
      return {1, 0};
  }
  // Reached only by a number cast to the enum that is none of the four.
  throw std::out_of_range("unknown shoot direction");
}

void GunElement::OnShow() {
  isReady_ = true;
  StartRoutine(KeepShooting());
}

void GunElement::OnHide() {
  isReady_ = false;
  StopAllRoutines();
}

Routine GunElement::KeepShooting() {
  while (isReady_) {
    Shoot();
    co_await Seconds(kReloadSeconds);
  }
}

void GunElement::Shoot() {
  bulletObj->SetPosition(spawnPoint->Position());
  // A hit hides the projectile, so each shot must show it again.
  bulletObj->SetActive(true);
  Projectile& projectile = *bulletObj->Get<Projectile>();
  // Must come first: `ActiveProjectile` takes both the angle and the body's velocity from it.
  projectile.Velocity = ToVector(shootDirection) * kShotSpeed;
  projectile.ActiveProjectile();
}

}  // namespace GamePlay::Elements::GameElement
