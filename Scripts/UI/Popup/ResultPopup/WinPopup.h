#pragma once

#include "Scripts/Config/MiscParam.h"
#include "Scripts/Signals/Signals.h"
#include "Scripts/UI/Popup/ResultPopup/ResultPopupBase.h"
#include "engine/particles/ParticleSystem.h"

namespace UI::Popup::ResultPopup {

/// Follows every won level. Showing it credits the coins and moves the level counters on, before any button is pressed.
class WinPopup : public ResultPopupBase {
 public:
  engine::Ref<engine::Button> nextBtn;
  engine::Ref<engine::Button> watchAdsBtn;
  engine::Ref<engine::Text> userCoinTxt;
  engine::Ref<engine::Text> plusCoinTxt;
  /// What the advert adds to the coins won.
  engine::Ref<engine::Text> rewardCoinTxt;
  Config::MiscParam miscParam;
  engine::Ref<engine::ParticleSystem> coinFx;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  bool AllowsInterstitial() const;
  void CreditCoins();
  void AdvanceLevel();
  void CanClosePopupAction(const Signals::CanCloseResultPopupSignal& signal) { canClosePopup = signal.canClose; }
  bool ButtonsAreFree() const { return canNextLevel && canClosePopup; }

  void OnNextBtn();
  void OnHomeBtn();
  void OnShopBtn();
  void OnWatchAdsBtn();
  void SucceedWatchAds();
  /// Locks the buttons and reports the level and its coins.
  void Complete(int coins, const char* source);
  static void Leave(bool goingOn);

  engine::Routine CountUpBalance();
  engine::Routine ShowMultipliedReward();
  void PlayCoinFx();
  void CountBalanceUpBy(int coins);

  int userCoinBeforeWin = 0;
  int plusCoinValue = 0;
  int plusCoinValueWithWatchAds = 0;
  /// True until a way out of the popup is taken.
  bool canNextLevel = true;
};

}  // namespace UI::Popup::ResultPopup
