#pragma once

#include "Scripts/Tutorial/BoardTutorial.h"

namespace Tutorial::Level3 {

/// Looks at the box, then shows the stroke that pushes it.
class TutorialLevel3 : public BoardTutorial {
 public:
  engine::Vec2 focusPositionAtStart{0};
  std::vector<engine::Vec2> moveAnchorList;
  engine::Ref<engine::SceneObject> handAnchor;
  engine::Ref<engine::LineRenderer> lineRenderer;

  void HideLine();
  void ShowLine();
  void KillTutorial();

 protected:
  void OnStart() override;

 private:
  engine::Routine Show();
  void ShowHand(engine::Vec2 from);
};

}  // namespace Tutorial::Level3
