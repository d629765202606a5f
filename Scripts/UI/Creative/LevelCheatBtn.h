#pragma once

#include "engine/ui/Button.h"

namespace UI::Creative {

/// A tester's button that moves one maze level on or back, unlocked or not. No shipped screen has one.
class LevelCheatBtn : public engine::Component {
 public:
  engine::Ref<engine::Button> btn;
  bool isNext = false;

 protected:
  void OnStart() override;

 private:
  void OnClickBtn();
};

}  // namespace UI::Creative
