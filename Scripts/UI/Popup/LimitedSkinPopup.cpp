/*
 * Shows the current limited skin beside a running countdown and gives it for a rewarded advert.
 * Claiming fixes the skin's kind and id, and the advert's callback carries them to the grant.
 * After that the skin leaves the list of limited skins, the next offer is prepared, the popup
 * closes and listeners are told.
 */
#include "Scripts/UI/Popup/LimitedSkinPopup.h"

#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/AtlasManager.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/Popup/OfferItemText.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RewardedAd.h"

namespace UI::Popup {

using Data::UserLocalData;

void LimitedSkinPopup::OnStart() {
  OnClick(claimBtn, &LimitedSkinPopup::OnClaimBtn);
  OnClick(loseItBtn, &LimitedSkinPopup::Close);
}

void LimitedSkinPopup::OnShow() {
  const auto& user = UserLocalData::Instance();
  Managers::Audio::AudioManager::Instance().PlaySFXByName(Config::ConstSfxName::UnlockSkinPopup);
  limitedImg->sprite =
      Managers::AtlasManager::Instance().SkinPicture(user.CurrentLimitedLimitedRewardType, user.CurrentLimitedSkinId);
  // Has to follow the change of sprite, because the size comes from the picture.
  limitedImg->SetNativeSize();
  CountDownTime();
}

void LimitedSkinPopup::OnClaimBtn() {
  // Read now: the offer may run out and change while the advert plays, and the player watched it for this skin.
  const LimitedRewardType kind = UserLocalData::Instance().CurrentLimitedLimitedRewardType;
  const int itemId = UserLocalData::Instance().CurrentLimitedSkinId;
  // Without a current offer there is nothing to grant, so no tap is logged and no advert is shown.
  if (itemId == UserLocalData::kNoLimitedSkin) return;
  Managers::Firebase::FirebaseLogManager::Instance().LogLimitedskinBtnWatchadsTap(OfferItemText(kind, itemId));
  Utils::ShowRewardedAd(*this, "LimitedSkinPopup", [this, kind, itemId] { SucceedWatchAdsToClaimSkin(kind, itemId); });
}

// Uses its arguments for the skin and not the current offer, which may be a different one by now.
void LimitedSkinPopup::SucceedWatchAdsToClaimSkin(LimitedRewardType kind, int itemId) {
  auto& state = Data::CacheGameStateData::Instance();
  Data::Skins::Grant(kind, itemId);
  // Erased before the next offer is prepared, so that the skin just granted is no longer in the
  // list by then.
  std::erase_if(state.LimitedSkins(kind), [itemId](const Config::ShopItem* item) { return item->ItemId == itemId; });
  UserLocalData::Instance().HasCollectLimitedSkin = true;
  state.PrepareCurrentLimitedSkin();
  Close();
  // Sent last, when the grant and the next offer are already in the data that listeners may read.
  Utils::Pattern::Observer::Instance().Notify(Config::ConstSignalName::CollectLimitedSkinSignal);
}

// `CloseCurrentScreen` names no screen, so calling it with this popup already hidden could close
// another one.
void LimitedSkinPopup::Close() {
  // The countdown may have closed it already.
  if (Object().IsShown()) Managers::UIManager::Instance().CloseCurrentScreen();
}

}  // namespace UI::Popup
