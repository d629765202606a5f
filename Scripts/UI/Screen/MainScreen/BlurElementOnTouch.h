#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI::Screen::MainScreen {

/// Makes some images and the level caption invisible on `HideUISignal`, and solid again on `ShowUISignal`.
class BlurElementOnTouch : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> imgList;
  engine::Ref<engine::Text> levelTxt;

  void BlurAllBtn() { SetAlpha(0); }
  void SolidAllBtn() { SetAlpha(1); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetAlpha(float alpha);
};

}  // namespace UI::Screen::MainScreen
