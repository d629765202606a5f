#pragma once

#include "Scripts/Gameplay/Character/Toilet/ToiletMonsterSound.h"
#include "Scripts/Utils/AnimHelper.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sound/AudioSource.h"

namespace Gameplay::Character::Toilet {

/// The home, where the baby waits. It plays the reunion when the level is won.
class Toilet : public engine::Component {
 public:
  engine::Ref<Utils::AnimHelper> animHelper;
  engine::Ref<engine::AudioSource> flushToiletSound;
  engine::Ref<engine::ParticleSystem> fireWorkFx;
  engine::Ref<ToiletMonsterSound> toiletMonsterSound;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ToiletAction();
  engine::Routine PlayFireworks();
};

}  // namespace Gameplay::Character::Toilet
