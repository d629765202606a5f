#pragma once

#include "Scripts/Tutorial/BoardTutorial.h"
#include "Scripts/Utils/AnimHelper.h"
#include "engine/sound/AudioSource.h"

namespace Tutorial::Level11 {

/// The character of the teleport demonstration, in the player's skin.
class ToiletManForTut : public engine::Component {
 public:
  engine::Ref<Utils::AnimHelper> animHelper;

 protected:
  void OnStart() override;
};

/// Shows a character going into one teleport and coming out of the other.
class TutorialLevel11 : public BoardTutorial {
 public:
  engine::Ref<ToiletManForTut> toiletMan;
  engine::Vec2 firstTeleportGatePoint{0};
  engine::Vec2 secondTeleportGatePoint{0};
  engine::Vec2 movingDownPoint{0};
  engine::Ref<engine::AudioSource> teleportSFX;

 protected:
  void OnStart() override;

 private:
  engine::Routine Show();
  engine::Routine WalkTo(engine::Vec2 point, float seconds);

  engine::Tween currentTween;
};

}  // namespace Tutorial::Level11
