#pragma once

#include "Scripts/Gameplay/Character/Player/Player.h"
#include "Scripts/Gameplay/Elements/IElement.h"
#include "Scripts/Tutorial/BoardTutorial.h"

namespace Tutorial::Level2 {

/// Teaches a way in two strokes: to the arrow, and from there home.
class TutorialLevel2 : public DrawingTutorial {
 public:
  TutorialLevel2() : DrawingTutorial(2) {}

  std::vector<engine::Vec2> moveAnchorList2;
  /// The walker that the arrow stopped.
  engine::Ref<Gameplay::Character::Player::Player> Player;

  /// Goes on to the second stroke.
  void ChangeTutorial();

 protected:
  void OnStart() override;
  void PlayCurrentPart() override;

 private:
  void SlideAlongSecondPath(std::size_t from);

  int tutorialId = 0;
};

/// Stops the walker half-way, once, and starts the tutorial's second part.
class ArrowTut : public engine::Component, public Gameplay::Elements::IElement {
 public:
  bool canDrawOver = true;
  bool isObstacle = false;
  engine::Ref<TutorialLevel2> tutorialLevel2;

  bool CanDrawOver() const override { return canDrawOver; }
  bool IsObstacle() const override { return isObstacle; }
  void Execute(engine::SceneObject& obj) override;
};

}  // namespace Tutorial::Level2
