#pragma once

#include "Scripts/Config/ShopItemParamList.h"
#include "Scripts/UI/UIBase.h"
#include "engine/ui/Image.h"

namespace UI::Popup::ResultPopup {

/// Offers the skin that the progress bar has reached, for an advert. Hiding it frees the result popup under it.
class UnlockSkinPopup : public UIBase {
 public:
  engine::Ref<engine::Button> claimBtn;
  engine::Ref<engine::Button> noThanksBtn;
  engine::Ref<engine::Image> rewardImg;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnClaimBtn();
  void SucceedWatchAdsToClaimSkin();
  void Close();

  /// The skin on show, which is the one granted however late the advert pays.
  Config::ShopItem reward_;
};

}  // namespace UI::Popup::ResultPopup
