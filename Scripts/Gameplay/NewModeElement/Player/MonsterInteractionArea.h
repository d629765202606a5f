#pragma once

#include "engine/particles/ParticleSystem.h"

namespace Gameplay::NewModeElement::Player {

/// A trigger under a monster. Two that touch lose the level, and each sets its monster back from the other.
class MonsterInteractionArea : public engine::Component {
 public:
  static constexpr float StandOnLoseOffset = 0.5f;

  engine::Ref<engine::ParticleSystem> smokeFx;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Gameplay::NewModeElement::Player
