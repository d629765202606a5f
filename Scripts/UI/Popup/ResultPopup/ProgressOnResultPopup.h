#pragma once

#include "Scripts/Signals/Signals.h"
#include "Scripts/UI/Screen/Shop/ItemContainer/LimitedRewardType.h"
#include "Scripts/UI/UIBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace UI::Popup::ResultPopup {

/// The bar in a result popup that shows how near the next reward skin is. With no reward left, either showing hides it.
class ProgressOnResultPopup : public UIBase {
 public:
  engine::Ref<engine::Slider> progressBar;
  engine::Ref<engine::Image> babyImg;
  engine::Ref<engine::Image> houseImg;
  engine::Ref<engine::Image> babyTickImg;
  engine::Ref<engine::Image> houseTickImg;
  engine::Ref<engine::Text> progressTxt;

  /// Blocks the popup's buttons and animates. A bar that fills opens the unlock-skin popup, which frees them in turn.
  void ProgressOnEnable();
  /// With no animation and no signal.
  void ShowBarProgressInstanly();

 protected:
  void OnStart() override;

 private:
  /// False when there is none.
  bool ShowReward();
  engine::Image& PictureOf(LimitedRewardType kind) const;
  engine::Routine Animate();
  void ShowPercentage(float value);
  void CheckIfItemHaveBeenOwned(const Signals::CanCloseResultPopupSignal& signal);

  float currentProgressValue = 0;
};

}  // namespace UI::Popup::ResultPopup
