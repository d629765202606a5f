#pragma once

#include "Scripts/UI/Screen/Shop/ItemContainer/LimitedRewardType.h"
#include "Scripts/UI/UIBase.h"
#include "Scripts/Utils/CountDownTimer.h"
#include "engine/ui/Image.h"

namespace UI::Popup {

/// Offers the day's limited skin for a rewarded advert, until its countdown runs out.
class LimitedSkinPopup : public UIBase {
 public:
  engine::Ref<engine::Button> claimBtn;
  engine::Ref<engine::Button> loseItBtn;
  engine::Ref<engine::Image> limitedImg;
  engine::Ref<Utils::CountDownTimer> countDownTimer;

  void CountDownTime() { countDownTimer->StartTimer(); }

 protected:
  void OnStart() override;
  void OnShow() override;

 private:
  void OnClaimBtn();
  void SucceedWatchAdsToClaimSkin(LimitedRewardType kind, int itemId);
  void Close();
};

}  // namespace UI::Popup
