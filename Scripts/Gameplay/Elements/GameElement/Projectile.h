#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"
#include "engine/physics/Collider.h"

namespace GamePlay::Elements::GameElement {

/// A gun's shot, drawn flying upwards. It hides when it touches anything.
class Projectile : public Gameplay::Elements::BoardElement {
 public:
  using BoardElement::BoardElement;

  engine::Ref<engine::Rigidbody> projectileRb;
  engine::Vec2 Velocity{0};

  /// Turns it the way of `Velocity`, and lets it fly.
  void ActiveProjectile();

 protected:
  void OnShow() override { projectileRb->frozen = engine::Rigidbody::kFreezeRotation; }
  void OnTriggerEnter(engine::Collider& /*other*/) override { Object().SetActive(false); }

 private:
  void SetAngle();
  void SetVelocity() { projectileRb->velocity = Velocity; }
};

}  // namespace GamePlay::Elements::GameElement
