#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"

namespace Tutorial::Level10 {

/// Shows how long the level list is, by gliding it from far down to the top, and then has the arrow shown.
class TutorialLevel10 : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> scrollRectComponent;
  /// Of the list's content.
  engine::Vec2 initPosition{0.000322867f, 2643.645f};
  engine::Vec2 lerpTo{0.000322867f, 0};
  /// The list's content, the part that moves.
  engine::Ref<engine::SceneObject> container;

  engine::Routine ShowTutorial();

 protected:
  void OnFrame() override;

 private:
  /// The list is moving.
  bool changePos = false;
  /// The arrow has been asked for.
  bool isShowTutArrow = false;
};

}  // namespace Tutorial::Level10
