#pragma once

#include "Scripts/Tutorial/Level10/TutorialLevel10.h"
#include "Scripts/UI/UIBase.h"

namespace UI::Screen::MainScreen::LevelScreen {

/// Lists every maze level on scrolling tiles, from which any unlocked one can be played again.
class LevelScreen : public UIBase {
 public:
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::SceneObject> levelContainer;
  /// Builds an object with a `TileLevel`.
  engine::Template tileLevelPrefab;
  engine::Ref<Tutorial::Level10::TutorialLevel10> tutorialLevel10;

 protected:
  void OnStart() override;
  void OnShow() override;
  void OnHide() override { tutCoroutine_.Stop(); }

 private:
  void InitLevelTile();
  void OnBackBtn();

  /// The tutorial's routine, if it was started.
  engine::RoutineHandle tutCoroutine_;
  bool havePlayTutorial10_ = false;
};

}  // namespace UI::Screen::MainScreen::LevelScreen
