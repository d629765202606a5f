/*
 * Runs a drawing guide in two parts. When a walker reaches the arrow element, it sends the
 * interrupt signal, stops the walker and switches the tutorial to part two, then removes itself.
 * Part two slides the hand along its own path in an endless chain of tweens.
 */
#include "Scripts/Tutorial/Level2/TutorialLevel2.h"

#include "Scripts/Config/ConstSignalName.h"

namespace Tutorial::Level2 {

using namespace engine;
using namespace Config;

void TutorialLevel2::OnStart() {
  DrawingTutorial::OnStart();
  if (IsLive()) Listen(ConstSignalName::InterruptTutorialSignal, {this, &TutorialLevel2::HideTuTorial});
}

void TutorialLevel2::ChangeTutorial() {
  tutorialId = 1;
  PlayCurrentPart();
}

void TutorialLevel2::PlayCurrentPart() {
  lineList.at(0)->Object().SetActive(tutorialId == 0);
  lineList.at(1)->Object().SetActive(tutorialId == 1);
  if (tutorialId == 0) return PlayTutorial1();
  // Tweens left on the hand would go on moving it against the new slide.
  KillTweens(*handAnchor);
  SlideAlongSecondPath(0);
}

// Each finished segment starts the next. With 3 points the modulus is 2, so `from` runs 0, 1, 0:
// from the last point the hand jumps back to the first. The path needs at least two points,
// because `at(from + 1)` throws otherwise.
void TutorialLevel2::SlideAlongSecondPath(std::size_t from) {
  handAnchor->SetPosition(moveAnchorList2.at(from));
  TweenPosition(*handAnchor, moveAnchorList2.at(from + 1), DurationTutMove).OnComplete([this, from] {
    SlideAlongSecondPath((from + 1) % (moveAnchorList2.size() - 1));
  });
}

void ArrowTut::Execute(SceneObject& obj) {
  const Ref<Gameplay::Character::Player::Player> walker = obj.Get<Gameplay::Character::Player::Player>();
  Utils::Pattern::Observer::Instance().Notify(ConstSignalName::InterruptTutorialSignal);
  walker->StopPlayer();
  tutorialLevel2->ChangeTutorial();
  tutorialLevel2->Player = walker;
  Object().SetActive(false);
}

}  // namespace Tutorial::Level2
