/*
 * Works out which skins are still to be won or offered, and switches the level system in play.
 * UpdateSkinStatusInShop comes first: it sorts the unowned skins into the reward and limited
 * lists, from which SetNextRewardItem and PrepareCurrentLimitedSkin then choose. The lists hold
 * pointers to the caller's items, so those item vectors must not grow or shrink afterwards.
 * Progress is read from the user record at each test, not cached.
 */
#include "Scripts/Data/CacheGameStateData.h"

#include <algorithm>

#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"

namespace Data {
namespace {

using Config::ItemType;
using Config::ShopItem;
using SkinList = CacheGameStateData::SkinList;

constexpr LimitedRewardType kBothKinds[] = {LimitedRewardType::Toilet, LimitedRewardType::LineColor};
/// After a reward this early, the progress bar still counts from the very start.
constexpr int kLastEarlyRewardLevel = 4;

// Strictly less: an item for level 5 is passed once MaxLevelUnlock is 6, not while it is 5.
bool IsPassed(const ShopItem* item) { return item->unlockItemAtLevel < UserLocalData::Instance().MaxLevelUnlock; }

void RemoveFirst(SkinList& list, auto matches) {
  const auto found = std::ranges::find_if(list, matches);
  if (found != list.end()) list.erase(found);
}

void ValidateRewardItem(ShopItem& item, SkinList& list) {
  const auto sameId = [&](const ShopItem* other) { return other->ItemId == item.ItemId; };
  if (IsPassed(&item)) {
    RemoveFirst(list, sameId);
  } else if (std::ranges::none_of(list, sameId)) {
    list.push_back(&item);
  }
}

}  // namespace

void CacheGameStateData::CheckIfUse0DayInterAdsCappingTime() {
  const auto day0 = StoredTime(UserLocalData::Instance().Day0UseInterCappingTime);
  // A stored day other than today matches neither branch, so the flag keeps the value it had,
  // which is false at the start of a run.
  if (!day0) {
    IsUse0DayInterAdsCappingTime = false;
  } else if (day0->SameDay(engine::App().Now())) {
    IsUse0DayInterAdsCappingTime = true;
  }
}

void CacheGameStateData::ChangeLevelSystem(Gameplay::ILevelSystem& currentLevelSystem) {
  if (LevelSystem) LevelSystem->ClearLevel();
  LevelSystem = &currentLevelSystem;
}

SkinList& CacheGameStateData::LimitedSkins(LimitedRewardType kind) {
  return kind == LimitedRewardType::LineColor ? LimitedLineColorIdList : LimitedToiletSkinIdList;
}

SkinList& CacheGameStateData::RewardSkins(LimitedRewardType kind) {
  return kind == LimitedRewardType::LineColor ? RewardToiletColorIdList : RewardToiletSkinIdList;
}

void CacheGameStateData::UpdateSkinStatusInShop(Config::ShopItemParamList& shopItemParamList) {
  // Ownership is looked up by id below, so the ids must be in place first.
  shopItemParamList.NumberItems();
  for (const auto kind : kBothKinds) {
    for (ShopItem& item : shopItemParamList.Items(kind)) UpdateSkinStatus(item);
  }
  // An early last reward counts as none: 4 becomes 0, while 5 stays 5.
  if (LastLevelUnlockASkin <= kLastEarlyRewardLevel) LastLevelUnlockASkin = 0;
  SetNextRewardItem();
}

void CacheGameStateData::UpdateSkinStatus(ShopItem& item) {
  const bool isReward = item.itemType == ItemType::Reward;
  // Done before the ownership test, because a reward the player already owns must still move the
  // start of the bar.
  if (isReward && IsPassed(&item)) LastLevelUnlockASkin = std::max(LastLevelUnlockASkin, item.unlockItemAtLevel);
  if (Skins::IsOwned(item.LimitedRewardType, item.ItemId)) return;
  if (isReward) ValidateRewardItem(item, RewardSkins(item.LimitedRewardType));
  // Added without a search for duplicates, so a second call in the run would list the skin twice.
  if (item.itemType == ItemType::Limited) LimitedSkins(item.LimitedRewardType).push_back(&item);
}

ShopItem* CacheGameStateData::RewardAfter(const ShopItem& passed) const {
  const auto firstLater = [&](const SkinList& list) {
    const auto found = std::ranges::find_if(
        list, [&](const ShopItem* item) { return item->unlockItemAtLevel > passed.unlockItemAtLevel; });
    return found == list.end() ? nullptr : *found;
  };
  ShopItem* baby = firstLater(RewardToiletSkinIdList);
  ShopItem* house = firstLater(RewardToiletColorIdList);
  // Without a baby the house is returned, even if null. A house beats a baby only with a strictly
  // lower level, so 10 against 10 gives the baby.
  return !baby || (house && house->unlockItemAtLevel < baby->unlockItemAtLevel) ? house : baby;
}

void CacheGameStateData::SetNextRewardItem() {
  SkinList& headList = RewardToiletSkinIdList.empty() ? RewardToiletColorIdList : RewardToiletSkinIdList;
  NextRewardItem = headList.empty() ? nullptr : headList.front();
  if (NextRewardItem && IsPassed(NextRewardItem)) {
    // A passed head is replaced by a later reward, as a starting point for the search below.
    NextRewardItem = RewardAfter(*NextRewardItem);
    headList.erase(headList.begin());
  }
  // Null means that no reward is left: one not yet passed would have a higher level than the
  // passed head, and RewardAfter would have found it.
  if (!NextRewardItem) return;

  for (const auto kind : kBothKinds) {
    RemoveFirst(RewardSkins(kind), IsPassed);
    for (ShopItem* item : RewardSkins(kind)) {
      // The starting point came from list order, which need not be level order. With 12 chosen and
      // 9 further down either list, 9 is taken.
      if (item->unlockItemAtLevel < NextRewardItem->unlockItemAtLevel) NextRewardItem = item;
    }
  }
}

void CacheGameStateData::PrepareCurrentLimitedSkin() {
  using enum LimitedRewardType;
  UserLocalData& user = UserLocalData::Instance();
  // The stored kind counts only while an offer stands; without one, babies are tried first.
  const bool housesFirst =
      user.CurrentLimitedSkinId != UserLocalData::kNoLimitedSkin && user.CurrentLimitedLimitedRewardType == LineColor;
  for (const auto kind : {housesFirst ? LineColor : Toilet, housesFirst ? Toilet : LineColor}) {
    if (LimitedSkins(kind).empty()) continue;
    // The skin stays in its list, so until its entry is removed another call offers it again.
    user.CurrentLimitedSkinId = LimitedSkins(kind).front()->ItemId;
    user.CurrentLimitedLimitedRewardType = kind;
    return;
  }
  // Both lists are empty. The kind can keep its old value, since housesFirst tests the id before
  // it.
  user.CurrentLimitedSkinId = UserLocalData::kNoLimitedSkin;
}

}  // namespace Data
