#pragma once

#include <string_view>

#include "Scripts/UI/SpecialExecute/ElementShake.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI::NewMode {

/// The entry to the new mode on the home screen and the result popups. While the mode is locked it opens the popup
/// that announces it.
class NewModeButton : public engine::Component {
 public:
  engine::Ref<engine::Button> newModeBtn;
  engine::Ref<engine::SceneObject> lockObj;
  engine::Ref<SpecialExecute::ElementShake> elementShake;
  engine::Ref<engine::Text> newModeLevelTxt;

  /// Gives the button its look and its action. Its screen calls this, or `CheckIfUnlock`, at every showing.
  void CheckIfIsUnlockNewMode();
  /// The same, and announces the mode shortly if the player has just reached one of the levels that do so.
  void CheckIfUnlock();
  void ToggleNewModeLevel(bool isOn);
  static int GetNewModeLevel();
  static void ChangeImgColor(std::string_view colorHex, engine::Image& img);
  static void OnNewModeBtn();
  static void ShowNewModePopup();

 protected:
  void OnHide() override { newModeBtn->onClick.Clear(); }

 private:
  static engine::Routine AnnounceShortly();
};

}  // namespace UI::NewMode
