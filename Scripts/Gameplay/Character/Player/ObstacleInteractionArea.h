#pragma once

#include "engine/particles/ParticleSystem.h"

namespace Gameplay::Character::Player {

/// A trigger under a character. Every element that it touches acts on the character, and an obstacle loses the level.
class ObstacleInteractionArea : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> smokeFx;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Gameplay::Character::Player
