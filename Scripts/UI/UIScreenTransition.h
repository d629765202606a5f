#pragma once

#include "engine/tween/AnimationSequence.h"

namespace UI {

/// Plays an intro whenever its object is shown, and can hide the object after an outro.
class UIScreenTransition : public engine::Component {
 public:
  engine::Ref<engine::AnimationSequence> introAnimation;
  /// Optional.
  engine::Ref<engine::AnimationSequence> outroAnimation;

  void ShowOutroAnimAndHide();
  void PlayBossLevelNotify() { introAnimation->Play(); }

 protected:
  void OnShow() override { introAnimation->Play(); }

 private:
  engine::Routine PlayOutroAndHide();
};

}  // namespace UI
