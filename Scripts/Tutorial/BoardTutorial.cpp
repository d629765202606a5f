/*
 * Shared tools for tutorials on a board, and the hand-and-lines tutorial built on them.
 * DrawingTutorial hides itself if its level is passed; otherwise it subscribes through Listen and
 * starts the hand. Touch signals then hide and restart the guide until the closing signal switches
 * the object off, and OnDestroy drops the subscriptions.
 */
#include "Scripts/Tutorial/BoardTutorial.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Signals/Signals.h"
#include "engine/draw/Camera.h"

namespace Tutorial {

using namespace engine;
using Config::ConstSignalName;
using Utils::Pattern::Observer;

bool BoardTutorial::HideIfPassed(int level) {
  // Strictly greater, so the level being played still counts as not passed: for level 1 the
  // tutorial shows while MaxLevelUnlock is 1 and hides from 2 on.
  const bool passed = Data::UserLocalData::Instance().MaxLevelUnlock > level;
  if (passed) Object().SetActive(false);
  return passed;
}

void BoardTutorial::Listen(std::string_view topic, const Utils::Pattern::CallBackObserver& listener) {
  Observer::Instance().AddObserver(topic, listener);
  // Remembered for OnDestroy. The topic is stored as a view, so its text must outlive the
  // tutorial, as a constant does.
  listeners_.emplace_back(topic, listener);
}

void BoardTutorial::OnDestroy() {
  for (const auto& [topic, listener] : listeners_) Observer::Instance().RemoveObserver(topic, listener);
}

Tween BoardTutorial::SlideHand(SceneObject& hand, Vec2 from, Vec2 to) {
  // Ends an earlier slide first, or two tweens would move the same hand at once.
  KillTweens(hand);
  hand.SetPosition(from);
  // `from` is captured by value because the callback outlives this call. `hand` is captured by
  // reference, so it has to exist for as long as the tween runs.
  return TweenPosition(hand, to, DurationTutMove).Loop().OnStep([&hand, from] { hand.SetPosition(from); });
}

// Sets the camera directly and needs a main camera to exist; ZoomCameraBack instead sends a
// request over the bus.
void BoardTutorial::FocusCameraOn(Vec2 position, float size) {
  const Ref<Camera> camera = Camera::Main();
  camera->Object().SetPosition(position);
  camera->orthographicSize = size;
}

void BoardTutorial::ZoomCameraBack() {
  Observer::Instance().Notify(ConstSignalName::ZoomCamToPositionSignal,
                              Signals::ZoomCamToPositionSignal{.toDefault = true});
}

void DrawingTutorial::OnStart() {
  // Returning here leaves a passed tutorial without subscriptions, so later touch signals cannot
  // show it again.
  if (HideIfPassed(level_)) return;
  for (const auto& line : lineList) line->width = miscParam->lineWidth;
  Listen(ConstSignalName::TouchCharSignal, {this, &DrawingTutorial::HideTuTorial});
  Listen(ConstSignalName::UnTouchCharSignal, {this, &DrawingTutorial::ShowTutorial});
  Listen(ConstSignalName::CloseTutorial2Signal, {this, &DrawingTutorial::CloseTutorial});
  PlayCurrentPart();
}

void DrawingTutorial::HideTuTorial() {
  // The slide loops without end, so it is stopped explicitly; ShowTutorial starts a fresh one from
  // the beginning.
  KillTweens(*handAnchor);
  SetGuideShown(false);
}

void DrawingTutorial::ShowTutorial() {
  SetGuideShown(true);
  PlayCurrentPart();
}

void DrawingTutorial::CloseTutorial() {
  KillTweens(*handAnchor);
  Object().SetActive(false);
}

// Needs at least two anchors, start and end; `at` throws if either is missing.
void DrawingTutorial::PlayTutorial1() { SlideHand(*handAnchor, moveAnchorList.at(0), moveAnchorList.at(1)); }

void DrawingTutorial::SetGuideShown(bool shown) {
  handAnchor->SetActive(shown);
  for (const auto& line : lineList) line->Object().SetActive(shown);
}

}  // namespace Tutorial
