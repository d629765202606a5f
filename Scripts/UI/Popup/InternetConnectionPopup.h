#pragma once

#include "Scripts/UI/UIBase.h"

namespace UI::Popup {

/// Says that the device is offline, and closes only once it no longer is.
class InternetConnectionPopup : public UIBase {
 public:
  engine::Ref<engine::Button> reloadBtn;

 protected:
  void OnStart() override { OnClick(reloadBtn, &InternetConnectionPopup::LoadingInternet); }

 private:
  void LoadingInternet();
};

}  // namespace UI::Popup
