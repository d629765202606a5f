/*
 * Holds a one-time camera show, run as a routine, and the state needed to end it early.
 */
#pragma once

#include "Scripts/Tutorial/BoardTutorial.h"
#include "Scripts/Utils/AnimHelper.h"

namespace Tutorial::Level6 {

/// Looks at the dog while it attacks.
class TutorialLevel6 : public BoardTutorial {
 protected:
  void OnStart() override;
  // Hiding can come in the middle of the attack, before the routine has stopped the looping sound.
  void OnHide() override { StopAttackSound(); }

 private:
  engine::Routine Show();
  void StopAttackSound();

  engine::Ref<engine::SceneObject> dogTransform;
  engine::Ref<Utils::AnimHelper> dogAnimHelper;
  bool attackSounds_ = false;
};

}  // namespace Tutorial::Level6
