#pragma once

#include "Scripts/UI/UIBase.h"

namespace UI::NewMode {

/// Announces the new mode. Its go button unlocks the mode for good and starts it.
class NewModePopup : public UIBase {
 public:
  engine::Ref<engine::Button> directToNewModeBtn;
  engine::Ref<engine::Button> noBtn;

  void GoToNewMode();
  /// No advert is involved.
  void WatchAds() { GoToNewMode(); }
  void OnNoBtn();

 protected:
  void OnShow() override;
  void OnStart() override;
};

}  // namespace UI::NewMode
