/*
 * Glides the list's content towards its target in two stages. ShowTutorial places the content at
 * the start, waits a second and sets `changePos`; from then on OnFrame moves it, asks for the
 * arrow near the end, and finally snaps it into place and gives scrolling back.
 */
#include "Scripts/Tutorial/Level10/TutorialLevel10.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Utils/Pattern/Observer.h"

namespace Tutorial::Level10 {

using namespace engine;

namespace {

/// The share of the remaining way that is covered in a second's worth of frames.
constexpr float kGlideRate = 2;
constexpr float kArrowDistance = 50;
constexpr float kSnapDistance = 0.25f;

}  // namespace

Routine TutorialLevel10::ShowTutorial() {
  container = scrollRectComponent->Content();
  container->SetLocalPosition(initPosition);
  co_await Seconds(1);
  changePos = true;
  isShowTutArrow = false;
  // Locked during the glide so that the player's scrolling does not work against it.
  scrollRectComponent->vertical = false;
}

void TutorialLevel10::OnFrame() {
  if (!changePos) return;
  // At 60 frames a second the share is about 0.033, so the first step from 2643.6 covers some 88
  // units and later ones shrink. The clamp makes a frame longer than half a second land on the
  // target instead of overshooting.
  const float share = glm::clamp(kGlideRate * App().DeltaTime(), 0.f, 1.f);
  container->SetLocalPosition(glm::mix(container->LocalPosition(), lerpTo, share));

  const float distance = glm::distance(container->LocalPosition(), lerpTo);
  // The exchange lets the arrow signal out once per glide.
  if (distance < kArrowDistance && !std::exchange(isShowTutArrow, true)) {
    Utils::Pattern::Observer::Instance().Notify(Config::ConstSignalName::ShowArrowTutorialLevel10Signal);
  }
  // Covering a share of the remaining way only creeps closer, so the last quarter unit is closed
  // by hand.
  if (distance < kSnapDistance) {
    container->SetLocalPosition(lerpTo);
    changePos = false;
    scrollRectComponent->vertical = true;
  }
}

}  // namespace Tutorial::Level10
