/*
 * Guides the player with one or two sliding hands, each with its own tween; with two, one tween is
 * paused while the other plays. Touching the character kills the tweens and hides the guides, and
 * letting go shows them and builds new tweens. The target-door signal closes the tutorial and
 * brings back the in-game screen that the start had hidden.
 */
#include "Scripts/Tutorial/NewMode/TutorialLevel1InNewMode.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/UIManager.h"

namespace Tutorial::NewMode {

using namespace engine;
using namespace Config;

void TutorialLevel1InNewMode::OnStart() {
  // Leaves before the in-game screen is hidden and the signals are listened to, because
  // `CloseTutorial`, which would bring the screen back, is then never called by a signal.
  if (Data::UserLocalData::Instance().LevelLoopCountInNewMode > 0) return Object().SetActive(false);
  for (const auto& line : lineList) line->width = miscParam->lineWidth;
  Managers::UIManager::Instance().TemporarySetScreenStatus(false, ConstUIScreenName::InGameScreenName);
  Listen(ConstSignalName::MonsterTargetDoorSignal, {this, &TutorialLevel1InNewMode::CloseTutorial});
  Listen(ConstSignalName::TouchCharSignal, {this, &TutorialLevel1InNewMode::HideTuTorial});
  Listen(ConstSignalName::UnTouchCharSignal, {this, &TutorialLevel1InNewMode::ShowTutorial});
  Play();
}

void TutorialLevel1InNewMode::Play() {
  currentTween1 = SlideHand(*handAnchorList.at(0), startAnchorList.at(0), endAnchorList.at(0));
  // A lone hand has nobody to take turns with, and `GiveTurnTo` would reach for a second one.
  if (handAnchorList.size() < 2) return;
  currentTween2 = SlideHand(*handAnchorList.at(1), startAnchorList.at(1), endAnchorList.at(1));
  for (const Tween& pass : {currentTween1, currentTween2}) pass.OnStep([this] { MoveOtherHand(); });
  GiveTurnTo(0);
}

void TutorialLevel1InNewMode::MoveOtherHand() {
  currentShowHandId = 1 - currentShowHandId;
  GiveTurnTo(currentShowHandId);
}

// Needs both hands, and `hand` must be 0 or 1, as `1 - hand` gives the other index. For `hand` 1,
// the first tween pauses and the second plays, hand 0 disappears, and hand 1 is put at its start
// before it is shown, so it doesn't flash up at an old position.
void TutorialLevel1InNewMode::GiveTurnTo(int hand) {
  (hand == 0 ? currentTween2 : currentTween1).Pause();
  (hand == 0 ? currentTween1 : currentTween2).Play();
  handAnchorList.at(1 - hand)->SetActive(false);
  handAnchorList.at(hand)->SetPosition(startAnchorList.at(hand));
  handAnchorList.at(hand)->SetActive(true);
}

void TutorialLevel1InNewMode::HideTuTorial() {
  isHide = true;
  KillPasses();
  SetGuidesShown(false);
}

void TutorialLevel1InNewMode::ShowTutorial() {
  // Only a release that follows a hiding counts. Otherwise `Play` would create new tweens beside
  // the ones still running and lose the handles to the old ones.
  if (!std::exchange(isHide, false)) return;
  SetGuidesShown(true);
  Play();
}

void TutorialLevel1InNewMode::CloseTutorial() {
  Managers::UIManager::Instance().TemporarySetScreenStatus(true, ConstUIScreenName::InGameScreenName);
  KillPasses();
  Object().SetActive(false);
}

void TutorialLevel1InNewMode::KillPasses() {
  currentTween1.Kill();
  currentTween2.Kill();
}

// Each hand with its own guide line; a guide line without a hand stays as it is.
void TutorialLevel1InNewMode::SetGuidesShown(bool shown) {
  for (std::size_t i = 0; i < handAnchorList.size(); ++i) {
    handAnchorList[i]->SetActive(shown);
    // There may be fewer lines than hands, and a hand without a line is still switched.
    if (i < lineList.size()) lineList[i]->Object().SetActive(shown);
  }
}

}  // namespace Tutorial::NewMode
