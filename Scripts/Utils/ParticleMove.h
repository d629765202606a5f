#pragma once

#include "engine/particles/ParticleSystem.h"

namespace Utils {

/// Lets particles scatter for a moment after it is shown, and then gathers them at a target, as coins fly to a purse.
class ParticleMove : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> system;
  engine::Ref<engine::SceneObject> target;
  /// The share of the remaining way that a particle covers in a second's worth of frames.
  float particleSpeed = 5;
  float delayMoveTime = 0.4f;

 protected:
  void OnShow() override { StartRoutine(GatherAfterDelay()); }
  void OnFrame() override;

 private:
  engine::Routine GatherAfterDelay();

  bool showFx_ = false;
};

}  // namespace Utils
