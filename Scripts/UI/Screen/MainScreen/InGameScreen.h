#pragma once

#include <optional>
#include <vector>

#include "Scripts/Config/ShopItemParamList.h"
#include "Scripts/UI/Popup/TwoOfferItem.h"
#include "Scripts/UI/UIBase.h"
#include "Scripts/UI/UIScreenTransition.h"
#include "engine/ui/Text.h"

namespace UI::Screen::MainScreen {

/// The buttons and captions over the board. It also runs a bonus level's clock, and opens the offer of two skins.
class InGameScreen : public UIBase {
 public:
  engine::Ref<engine::Text> levelTxt;
  engine::Ref<engine::Button> skipBtn;
  engine::Ref<engine::Button> replayBtn;
  engine::Ref<engine::Button> homeBtn;
  engine::Ref<engine::Button> shopBtn;
  engine::Ref<engine::SceneObject> shopBtnContainer;
  Config::ShopItemParamList& shopItemParamList = Config::ShopItemParamList::Asset();
  /// The banner of a bonus level.
  engine::Ref<UIScreenTransition> bonusNotiTransition;
  engine::Ref<engine::Text> countDownTxt;
  /// Holds `countDownTxt`, and is what is shown and hidden.
  engine::Ref<engine::SceneObject> countDownObj;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  void UpdateLevelTxt();
  void DisableButtonOnGameDone() { isGameDone_ = true; }

  /// Stops the bonus clock and winds it up again.
  void ActiveBonusNotiOnEnable();
  void BonusLevelShowAction();
  engine::Routine StartCountDownBonusLevel();
  engine::Routine CountDown();
  void ShowTimeLeft();

  void SetOpenOfferItemPopupSignal() { isOpenOfferItemPopup_ = true; }
  void CheckIfOpenOfferItemPopup();
  std::optional<Popup::TwoOfferItem> GetBabySkinCanRandom() {
    return DrawOffer(LimitedRewardType::Toilet, randomBabyItemList_);
  }
  std::optional<Popup::TwoOfferItem> GetHouseSkinCanRandom() {
    return DrawOffer(LimitedRewardType::LineColor, randomHouseItemList_);
  }
  /// Fills `candidates` with the skins that are neither owned nor still to come as a reward or a limited offer, and
  /// draws two different ones of them.
  std::optional<Popup::TwoOfferItem> DrawOffer(LimitedRewardType kind, std::vector<int>& candidates) const;

  void OnReplayBtn();
  void OnSkipBtn();
  void OnHomeBtn();
  void OnShopBtn();
  /// Wins the level, once its advert has been watched.
  void SkipAction();

  std::vector<int> randomBabyItemList_;
  std::vector<int> randomHouseItemList_;
  bool isGameDone_ = false;
  bool isOpenOfferItemPopup_ = false;
  /// The banner's time and the countdown are one routine, so that there is never a second clock.
  engine::RoutineHandle countDownLevelBonusCoroutine_;
  /// How long a bonus level lasts once its banner has gone.
  static constexpr int kBonusSeconds = 30;
  int levelBonusTimeLeft_ = kBonusSeconds;
  bool showBonusNoti_ = false;
};

}  // namespace UI::Screen::MainScreen
