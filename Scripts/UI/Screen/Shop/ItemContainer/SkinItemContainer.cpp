/*
 * Runs one skin's card in the shop: it shows the card's state, equips an owned skin, and unlocks
 * one for two watched adverts. Equipping is announced by `SelectItemInShopSignal`, and each
 * subscribed card of the same kind answers by marking or unmarking itself, so no card needs to
 * know the others. Progress and ownership are stored in the lists of `Skins`, while the card's own
 * flags steer what it shows.
 */
#include "Scripts/UI/Screen/Shop/ItemContainer/SkinItemContainer.h"

#include <algorithm>

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Managers/AtlasManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RewardedAd.h"
#include "engine/scene/SceneObject.h"

namespace UI::Screen::Shop::ItemContainer {

namespace Skins = Data::Skins;
using Config::ConstSignalName;
using Managers::Firebase::FirebaseLogManager;
using Utils::Pattern::Observer;

void SkinItemContainer::OnStart() {
  SetItemImg();
  OnClick(selectingBtn, &SkinItemContainer::OnSelectingBtn);
  OnClick(notOnwedBtn, &SkinItemContainer::OnNotOnwedBtn);
  ShowItemDependOnStatus();
  Observer::Instance().AddObserver(ConstSignalName::SelectItemInShopSignal, {this, &SkinItemContainer::OnItemSelected});
}

void SkinItemContainer::SetItemImg() {
  itemImage->sprite = Managers::AtlasManager::Instance().SkinPicture(kind_, ItemId);
  itemImage->SetNativeSize();
}

void SkinItemContainer::ShowItemDependOnStatus() {
  // The two flags and `IsOwned` exclude each other, so a card is either selected, selectable,
  // locked or open to adverts.
  const bool locked = !IsOwned && (IsLimited || IsReward);
  const bool forAdverts = !IsOwned && !locked;
  ownedSkinObj->SetActive(IsOwned);
  selectedSkinObj->SetActive(IsOwned && IsSelected);
  selectingBtn->Object().SetActive(IsOwned && !IsSelected);
  lockedObj->SetActive(locked);
  notOwnedSkinObj->SetActive(forAdverts);
  notOnwedBtn->Object().SetActive(forAdverts);
  gachaOutLineObj->SetActive(false);
  if (locked) lockedTxt->text = IsLimited ? "Limited skin" : "Unlock at level " + std::to_string(LevelReward);
  // This never reads 2/2, as the second advert takes the id off the list and makes the skin owned.
  watchedAdsOfItemTxt->text = HasWatchedOnce() ? "1/2" : "0/2";
}

void SkinItemContainer::Equip() {
  Observer::Instance().Notify(ConstSignalName::SelectItemInShopSignal, Signals::SelectItemInShopSignal{ItemId, kind_});
  Skins::SetCurrent(kind_, ItemId);
}

bool SkinItemContainer::HasWatchedOnce() const { return std::ranges::count(Skins::WatchedOnce(kind_), ItemId) > 0; }

void SkinItemContainer::OnSelectingBtn() {
  FirebaseLogManager::Instance().LogShopBtnUseTap(ItemText());
  Equip();
}

void SkinItemContainer::OnItemSelected(const Signals::SelectItemInShopSignal& selection) {
  if (selection.LimitedRewardType != kind_) return;
  IsSelected = selection.itemId == ItemId;
  // A selected skin counts as owned, which brings a card up to date when its skin was unlocked by
  // another route.
  if (IsSelected) IsOwned = true;
  ShowItemDependOnStatus();
}

void SkinItemContainer::OnNotOnwedBtn() {
  FirebaseLogManager::Instance().LogShopBtnWatchadsTap(ItemText());
  Utils::ShowRewardedAd(*this, adPlacement_, [this] { SucceedWatchAdsToUnlockCurrentItemAction(); });
}

void SkinItemContainer::SucceedWatchAdsToUnlockCurrentItemAction() {
  // A drawn card keeps its advert button until it is revealed.
  if (Skins::IsOwned(kind_, ItemId)) return;
  if (HasWatchedOnce()) {
    // Ownership is recorded before the card equips itself, and the id then leaves `WatchedOnce`,
    // where it has no more use.
    Skins::Owned(kind_).push_back(ItemId);
    std::erase(Skins::WatchedOnce(kind_), ItemId);
    IsOwned = true;
    onUnlocked.Raise();
    Equip();
    Observer::Instance().Notify(ConstSignalName::CoinAmountUpdateSignal);
  } else {
    // The first advert only leaves this note, which `HasWatchedOnce` finds after the second.
    Skins::WatchedOnce(kind_).push_back(ItemId);
  }
  ShowItemDependOnStatus();
}

}  // namespace UI::Screen::Shop::ItemContainer
