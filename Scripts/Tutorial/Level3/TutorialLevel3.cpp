#include "Scripts/Tutorial/Level3/TutorialLevel3.h"

#include "Scripts/Config/ConstSignalName.h"

namespace Tutorial::Level3 {

using namespace engine;
using namespace Config;

constexpr float kCloseUpSize = 1.5f;

void TutorialLevel3::OnStart() {
  if (HideIfPassed(3)) return;
  handAnchor->SetActive(false);
  lineRenderer->width = miscParam->lineWidth;
  StartRoutine(Show());
  Listen(ConstSignalName::TouchCharSignal, {this, &TutorialLevel3::HideLine});
  Listen(ConstSignalName::UnTouchCharSignal, {this, &TutorialLevel3::ShowLine});
  Listen(ConstSignalName::PlayerHitRockSignal, {this, &TutorialLevel3::KillTutorial});
}

Routine TutorialLevel3::Show() {
  FocusCameraOn(focusPositionAtStart, kCloseUpSize);
  co_await Seconds(1);
  ZoomCameraBack();
  co_await Seconds(0.5f);
  ShowHand(handAnchor->Position());
}

// The show's passes start where the template puts the hand, those after a lifted finger at the guide line's start.
void TutorialLevel3::ShowHand(Vec2 from) {
  handAnchor->SetActive(true);
  SlideHand(*handAnchor, from, moveAnchorList.at(1));
}

void TutorialLevel3::HideLine() {
  lineRenderer->Object().SetActive(false);
  KillTweens(*handAnchor);
  handAnchor->SetActive(false);
}

void TutorialLevel3::ShowLine() {
  lineRenderer->Object().SetActive(true);
  ShowHand(moveAnchorList.at(0));
}

void TutorialLevel3::KillTutorial() {
  KillTweens(*handAnchor);
  // A quick player can reach the box during the close-up, whose routine ends with the hiding.
  if (IsLive()) ZoomCameraBack();
  Object().SetActive(false);
}

}  // namespace Tutorial::Level3
