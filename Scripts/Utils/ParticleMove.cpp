/*
 * Pulls live particles towards the target on each frame once the delay has passed; each showing
 * starts the delay afresh.
 */
#include "Scripts/Utils/ParticleMove.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace Utils {

using namespace engine;

constexpr float kArrivedDistance = 0.1f;

Routine ParticleMove::GatherAfterDelay() {
  showFx_ = false;
  co_await Seconds(delayMoveTime);
  showFx_ = true;
}

void ParticleMove::OnFrame() {
  if (!showFx_) return;
  const Vec2 goal = target->Position();
  // At speed 5, a frame of 0.02 s covers a tenth of the remaining way. The upper limit keeps a
  // long frame from overshooting the goal.
  const float share = std::clamp(particleSpeed * App().DeltaTime(), 0.f, 1.f);
  for (Particle& particle : system->Particles()) {
    if (glm::distance(particle.position, goal) <= kArrivedDistance) continue;
    particle.position = glm::mix(particle.position, goal, share);
  }
}

}  // namespace Utils
