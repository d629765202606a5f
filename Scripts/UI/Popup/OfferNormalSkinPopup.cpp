/*
 * Shows two skins of one kind and lets the player take one for an advert. A tap stores the chosen
 * id, the advert's callback grants that skin, and a routine then waits a little, asks for a
 * rebuilt level and closes the popup. `OfferItems` is read again at the tap and at the grant, so
 * it must stay the same while the popup is open.
 */
#include "Scripts/UI/Popup/OfferNormalSkinPopup.h"

#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Managers/AtlasManager.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/Popup/OfferItemText.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RewardedAd.h"

namespace UI::Popup {

using namespace engine;

namespace {

constexpr float kHouseScale = 0.9f;
constexpr float kBabyScale = 0.7f;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

void OfferNormalSkinPopup::OnStart() {
  OnClick(loseItBtn, &OfferNormalSkinPopup::Close);
  OnClick(skin1Btn, &OfferNormalSkinPopup::OnSkin1Btn);
  OnClick(skin2Btn, &OfferNormalSkinPopup::OnSkin2Btn);
}

void OfferNormalSkinPopup::OnShow() {
  // The same popup can be shown again, and a skin taken last time must not block the new offer.
  isTaken = false;
  Managers::Audio::AudioManager::Instance().PlaySFXByName(Config::ConstSfxName::UnlockSkinPopup);
  ShowSkin(*skin1Img, OfferItems.item1Id);
  ShowSkin(*skin2Img, OfferItems.item2Id);
}

void OfferNormalSkinPopup::ShowSkin(Image& image, int itemId) const {
  const LimitedRewardType kind = OfferItems.OfferLimitedRewardType;
  image.sprite = Managers::AtlasManager::Instance().SkinPicture(kind, itemId);
  image.SetNativeSize();
  // Set at every showing, since the next offer may be of another kind: 0.9 for `LineColor`, 0.7
  // for the rest.
  image.Object().SetScale(kind == LimitedRewardType::LineColor ? kHouseScale : kBabyScale);
}

void OfferNormalSkinPopup::AskForSkin(int itemId, const std::string& placement) {
  if (isTaken) return;
  Managers::Firebase::FirebaseLogManager::Instance().LogOfferpopupBtnWatchadsTap(
      OfferItemText(OfferItems.OfferLimitedRewardType, itemId));
  selectedItemId = itemId;
  Utils::ShowRewardedAd(*this, placement, [this] { SucceedWatchAdsToClaimSkin(); });
}

void OfferNormalSkinPopup::SucceedWatchAdsToClaimSkin() {
  // Set here and not at the tap, so an advert that earns nothing leaves both skins on offer.
  isTaken = true;
  Data::Skins::Grant(OfferItems.OfferLimitedRewardType, selectedItemId);
  StartRoutine(RebuildLevelAndClose());
}

// Starts after the grant, so the level is rebuilt when the skin is already the player's. The popup
// covers the level for half a second more, and closes only once the rebuild has been asked for.
Routine OfferNormalSkinPopup::RebuildLevelAndClose() {
  co_await Seconds(kLingerSeconds);
  Utils::Pattern::Observer::Instance().Notify(Config::ConstSignalName::ReGenerateLevelSignal);
  Close();
}

void OfferNormalSkinPopup::Close() { Managers::UIManager::Instance().CloseCurrentScreen(); }

}  // namespace UI::Popup
