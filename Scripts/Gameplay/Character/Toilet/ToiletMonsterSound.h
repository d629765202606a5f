#pragma once

#include "Scripts/Config/ConstSfxName.h"
#include "engine/scene/Component.h"

namespace Gameplay::Character::Toilet {

/// The noises that the baby makes now and then while it waits.
class ToiletMonsterSound : public engine::Component {
 public:
  /// Does nothing while sound is off.
  void PlayMonsterSound();
  void StopToiletMonsterSound();

 protected:
  void OnDestroy() override;

 private:
  engine::Routine MakeNoises();

  const char* currentToiletMonsterSoundName_ = Config::ConstSfxName::RandomMonsterSound1;
  engine::RoutineHandle loop_;
};

}  // namespace Gameplay::Character::Toilet
