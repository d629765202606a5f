#pragma once

#include "engine/scene/SceneObject.h"

namespace GamePlay::Elements::GameElement {

enum class ShootDirection { Top = 0, Down = 1, Left = 2, Right = 3 };

/// The unit vector. Throws for a value outside the four.
engine::Vec2 ToVector(ShootDirection direction);

/// Fires when it is shown and then at intervals, taking its one projectile back each time.
class GunElement : public engine::Component {
 public:
  ShootDirection shootDirection = ShootDirection::Top;
  engine::Ref<engine::SceneObject> spawnPoint;
  /// Carries the `Projectile`.
  engine::Ref<engine::SceneObject> bulletObj;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  engine::Routine KeepShooting();
  void Shoot();

  /// Shown, and so firing.
  bool isReady_ = false;
};

}  // namespace GamePlay::Elements::GameElement
