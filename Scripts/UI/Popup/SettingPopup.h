#pragma once

#include "Scripts/UI/UIBase.h"
#include "engine/ui/Image.h"

namespace UI::Popup {

/// The switches for music, sound effects and vibration.
class SettingPopup : public UIBase {
 public:
  engine::Ref<engine::Button> musicBtn;
  engine::Ref<engine::Button> soundBtn;
  engine::Ref<engine::Button> vibrBtn;
  engine::Ref<engine::Button> closeBtn;
  /// The marks over the switches that are off.
  engine::Ref<engine::Image> musicNopeImg;
  engine::Ref<engine::Image> soundNopeImg;
  engine::Ref<engine::Image> vibrNopeImg;

 protected:
  void OnCreate() override;
  void OnShow() override { PrepareSettingToRightValue(); }

 private:
  void PrepareSettingToRightValue();
  void Flip(bool& isOff);
  void OnMusicBtn();
  void OnSoundBtn();
  void OnVibrBtn();
  void OnCloseBtn();
};

}  // namespace UI::Popup
