#pragma once

#include "Scripts/Signals/Signals.h"
#include "Scripts/UI/Popup/ResultPopup/ResultPopupBase.h"

namespace UI::Popup::ResultPopup {

/// Follows every lost level, and offers to replay it or to skip it for an advert.
class LosePopup : public ResultPopupBase {
 public:
  engine::Ref<engine::Button> replayBtn;
  engine::Ref<engine::Button> skipBtn;
  engine::Ref<engine::Text> coinTxt;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  /// Once blocked the popup stays so, and leaves by itself.
  void CanClosePopupAction(const Signals::CanCloseResultPopupSignal& signal);
  void ClosePopupAfterSkipLevel(const Signals::CanCloseResultPopupSignal& signal);

  void OnReplayBtn();
  void OnSkipBtn();
  void OnHomeBtn();
  void OnShopBtn();
  void SkipLevelAction();

  static engine::Routine Replay();
  static engine::Routine MoveToNextLevel();
};

}  // namespace UI::Popup::ResultPopup
