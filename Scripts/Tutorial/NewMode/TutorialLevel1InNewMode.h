#pragma once

#include "Scripts/Tutorial/BoardTutorial.h"

namespace Tutorial::NewMode {

/// Hides the in-game screen and lets one or two hands take turns sliding from a monster to its door, until the first
/// monster has its line.
class TutorialLevel1InNewMode : public BoardTutorial {
 public:
  std::vector<engine::Ref<engine::SceneObject>> handAnchorList;
  std::vector<engine::Ref<engine::LineRenderer>> lineList;
  std::vector<engine::Vec2> startAnchorList;
  std::vector<engine::Vec2> endAnchorList;

  void HideTuTorial();
  void ShowTutorial();
  void CloseTutorial();

 protected:
  void OnStart() override;

 private:
  void Play();
  void MoveOtherHand();
  void GiveTurnTo(int hand);
  void KillPasses();
  void SetGuidesShown(bool shown);

  engine::Tween currentTween1;
  engine::Tween currentTween2;
  bool isHide = false;
  int currentShowHandId = 0;
};

}  // namespace Tutorial::NewMode
