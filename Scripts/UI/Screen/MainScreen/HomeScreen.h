#pragma once

#include "Scripts/UI/NewMode/NewModeButton.h"
#include "Scripts/UI/UIBase.h"
#include "Scripts/Utils/CountDownTimer.h"
#include "engine/skeleton/SkeletonView.h"

namespace UI::Screen::MainScreen {

/// The hub between levels. It also decides when the day's limited skin is offered.
class HomeScreen : public UIBase {
 public:
  engine::Ref<engine::Text> levelTxt;
  engine::Ref<engine::Text> coinTxt;
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Button> levelBtn;
  engine::Ref<engine::Button> settingBtn;
  engine::Ref<engine::Button> shopBtn;
  engine::Ref<engine::Button> limitedSkinBtn;
  engine::Ref<engine::SkeletonView> toiletSkeleton;
  engine::Ref<Utils::CountDownTimer> countDownTimer;
  /// The shortcut to the running offer.
  engine::Ref<engine::SceneObject> limitedSkinObj;
  engine::Ref<engine::Image> limitedSkinImage;
  engine::Ref<NewMode::NewModeButton> newModeButton;

  void OpenNewModePopupIfNotUnlock();
  static void SetCharSkin(std::string_view skinName, engine::SkeletonView& skeletonGraphic) {
    skeletonGraphic.SetSkin(skinName);
  }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  /// Begins a new offer if one is due, and brings the shortcut up to date.
  void OpenLimitedPopup();
  void BeginOfferIfDue();
  void ShowLimitedSkinObj();
  void ValidateBabySkin();

  void OnPlayBtn();
  void OnLevelBtn();
  void OnSettingBtn();
  void OnShopBtn();
  void OnLimitedSkinBtn();
};

}  // namespace UI::Screen::MainScreen
