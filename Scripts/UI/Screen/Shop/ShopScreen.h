#pragma once

#include "Scripts/Config/MiscParam.h"
#include "Scripts/UI/Screen/Shop/ItemTypeSwitchTabBtn.h"
#include "Scripts/UI/Screen/Shop/TabContainer/SkinContainer.h"
#include "Scripts/UI/UIBase.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace UI::Screen::Shop {

/// The skin shop: a tab of babies and a tab of houses, a random unlock for coins, and coins for an advert.
class ShopScreen : public UIBase {
 public:
  engine::Ref<TabContainer::SkinContainer> babySkinContainer;
  engine::Ref<TabContainer::SkinContainer> houseSkinContainer;
  engine::Ref<ItemTypeSwitchTabBtn> babySkinBtn;
  engine::Ref<ItemTypeSwitchTabBtn> houseSkinBtn;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Button> gachaBtn;
  engine::Ref<engine::Button> watchAdsBtn;
  Config::MiscParam miscParam;
  engine::Ref<engine::Text> userCoinAmountTxt;
  engine::Ref<engine::ParticleSystem> coinFx;
  engine::Ref<engine::SceneObject> gachaNotification;
  engine::Ref<engine::Text> gachaCostTxt;

  /// False while a random unlock is being revealed, which blocks it, the tab buttons and the back button.
  bool CanGacha = true;

  /// Whether the shown tab has a skin to draw and the player can pay for it. The button and its marker follow.
  bool ValidataGachaBtn();
  void UpdateCoinAmountDirectly();

 protected:
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

 private:
  TabContainer::SkinContainer& ShownTab() const { return isOnBabySkinTab ? *babySkinContainer : *houseSkinContainer; }
  void OnBabySkinBtn() { SwitchTab(true); }
  void OnHouseSkinBtn() { SwitchTab(false); }
  void SwitchTab(bool toBabies);
  void OnGachaBtn();
  void OnWatchAdsToGetCoinBtn();
  void WatchAdsSucceedAction();
  engine::Routine CountCoinsUp(int from, int to);
  void OnBackBtn();

  bool isOnBabySkinTab = true;
};

}  // namespace UI::Screen::Shop
