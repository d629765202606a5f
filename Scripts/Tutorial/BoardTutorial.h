#pragma once

#include <utility>
#include <vector>

#include "Scripts/Config/MiscParam.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "engine/draw/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Tutorial {

/// What the tutorials that lie on a board share: sliding hands, guide lines and camera moves.
class BoardTutorial : public engine::Component {
 public:
  static constexpr float DurationTutMove = 1.5f;

  const Config::MiscParam* miscParam = &Config::MiscParam::Asset();

 protected:
  /// Hides the tutorial, and says so, when the player is past its classic level.
  bool HideIfPassed(int level);
  /// Until the tutorial is destroyed.
  void Listen(std::string_view topic, const Utils::Pattern::CallBackObserver& listener);
  void OnDestroy() override;

  /// Slides the hand from one place to the other, again and again.
  static engine::Tween SlideHand(engine::SceneObject& hand, engine::Vec2 from, engine::Vec2 to);
  static void FocusCameraOn(engine::Vec2 position, float size);
  static void ZoomCameraBack();

 private:
  std::vector<std::pair<std::string_view, Utils::Pattern::CallBackObserver>> listeners_;
};

/// A hand that follows guide lines while no finger draws, until a line reaches the home.
class DrawingTutorial : public BoardTutorial {
 public:
  engine::Ref<engine::SceneObject> handAnchor;
  std::vector<engine::Ref<engine::LineRenderer>> lineList;
  std::vector<engine::Vec2> moveAnchorList;

  void HideTuTorial();
  void ShowTutorial();
  void CloseTutorial();

 protected:
  explicit DrawingTutorial(int level) : level_(level) {}
  void OnStart() override;
  /// Starts the hand on the part that is being taught.
  virtual void PlayCurrentPart() { PlayTutorial1(); }
  void PlayTutorial1();

 private:
  void SetGuideShown(bool shown);

  int level_;
};

}  // namespace Tutorial
