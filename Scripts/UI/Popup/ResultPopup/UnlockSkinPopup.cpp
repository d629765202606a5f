/*
 * Shows the reward skin and grants it once a rewarded advert has paid out. Claiming and declining
 * both end in Close, and hiding the popup sends the true can-close signal either way. That signal
 * unblocks a win popup, or starts the next level from a lose popup.
 */
#include "Scripts/UI/Popup/ResultPopup/UnlockSkinPopup.h"

#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Managers/AtlasManager.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/Signals/Signals.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RewardedAd.h"

namespace UI::Popup::ResultPopup {

using Managers::Audio::AudioManager;

void UnlockSkinPopup::OnCreate() {
  UIBase::OnCreate();
  OnClick(claimBtn, &UnlockSkinPopup::OnClaimBtn);
  OnClick(noThanksBtn, &UnlockSkinPopup::Close);
}

void UnlockSkinPopup::OnShow() {
  if (AudioManager::HasInstance()) AudioManager::Instance().PlaySFXByName(Config::ConstSfxName::UnlockSkinPopup);
  // Copied, so that the claim doesn't depend on NextRewardItem staying the same. If there is none,
  // the previous copy remains.
  if (const auto* next = Data::CacheGameStateData::Instance().NextRewardItem) reward_ = *next;
  rewardImg->sprite = Managers::AtlasManager::Instance().SkinPicture(reward_.LimitedRewardType, reward_.ItemId);
  rewardImg->SetNativeSize();
}

void UnlockSkinPopup::OnHide() {
  Utils::Pattern::Observer::Instance().Notify(Config::ConstSignalName::CanCloseResultPopupSignal,
                                              Signals::CanCloseResultPopupSignal{.canClose = true});
}

void UnlockSkinPopup::OnClaimBtn() {
  const std::string kind = Data::Skins::KindName(reward_.LimitedRewardType);
  // The event carries kind and ID joined by an underscore, so ID 3 ends in "_3".
  Managers::Firebase::FirebaseLogManager::Instance().LogProgressrewardBtnWatchadsTap(kind + "_" +
                                                                                     std::to_string(reward_.ItemId));
  Utils::ShowRewardedAd(*this, "UnlockSkinPopup", [this] { SucceedWatchAdsToClaimSkin(); });
}

void UnlockSkinPopup::SucceedWatchAdsToClaimSkin() {
  // Granted before closing, because the signal sent on hiding makes the progress bar check
  // ownership. The grant also stands when the popup has already gone and Close does nothing.
  Data::Skins::Grant(reward_.LimitedRewardType, reward_.ItemId);
  Close();
}

void UnlockSkinPopup::Close() {
  // A reward that arrives after the popup has gone must not close whatever is current by then.
  if (Object().IsShown()) Managers::UIManager::Instance().CloseCurrentScreen();
}

}  // namespace UI::Popup::ResultPopup
