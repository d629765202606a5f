/*
 * Builds a card for each configured skin and sorts it as limited, reward, owned or drawable. Each
 * showing runs CheckStatus, which turns reward cards whose level is passed into drawable ones and
 * takes newly owned cards out of the lists. A draw removes the card from the pool, grants the
 * skin, counts the unlock and starts Blink, which equips the skin and lets the shop be used again.
 * The pool is held as two lists, cards and ids, that must change together.
 */
#include "Scripts/UI/Screen/Shop/TabContainer/SkinContainer.h"

#include <algorithm>

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/UI/Screen/Shop/IncreaseGachaPrice.h"
#include "Scripts/UI/Screen/Shop/ShopScreen.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RandomUtil.h"
#include "engine/scene/SceneObject.h"

namespace UI::Screen::Shop::TabContainer {

using namespace engine;
namespace Skins = Data::Skins;
using Data::CacheGameStateData;
using Data::UserLocalData;

namespace {

constexpr float kBlinkSeconds = 0.1f;

// The list holds pointers, so the result is the stored entry itself, or null when the id is not in
// it.
const Config::ShopItem* Find(const CacheGameStateData::SkinList& skins, int itemId) {
  const auto found = std::ranges::find(skins, itemId, &Config::ShopItem::ItemId);
  return found == skins.end() ? nullptr : *found;
}

// The comparison is strict: level 5 counts as passed once MaxLevelUnlock is 6, not while it is 5.
bool IsPassed(int level) { return level < UserLocalData::Instance().MaxLevelUnlock; }

}  // namespace

void SkinContainer::OnStart() {
  for (const auto& item : shopItemParamList->Items(kind_)) AddCard(item.ItemId);
  // AddCard files limited and reward cards without asking whether they are owned or their level is
  // passed, so this settles them straight away.
  CheckStatus();
}

void SkinContainer::AddCard(int itemId) {
  auto& state = CacheGameStateData::Instance();
  const Card card = CardTemplate().Object().Copy(Object()).Get<ItemContainer::SkinItemContainer>();
  card->ItemId = itemId;
  // A card unlocked by adverts must leave the pool, or a paid draw could land on a skin the player
  // already has.
  card->onUnlocked.Add([this, itemId] { RemoveItemFromGachaList(itemId); });
  // The order matters: an id found in both lists is treated as limited, and ownership is asked
  // only of normal skins.
  if (Find(state.LimitedSkins(kind_), itemId)) {
    card->IsLimited = true;
    limitedItemContainer.push_back(card);
  } else if (const auto* reward = Find(state.RewardSkins(kind_), itemId)) {
    card->IsReward = true;
    card->LevelReward = reward->unlockItemAtLevel;
    rewardItemContainerList.push_back(card);
  } else if (Skins::IsOwned(kind_, itemId)) {
    card->IsOwned = true;
    card->IsSelected = itemId == Skins::Current(kind_);
  } else {
    gachaAbleItemContainerList.push_back(card);
    gachaAbleItemIdList.push_back(itemId);
  }
}

void SkinContainer::CheckStatus() {
  CheckIfRewardItemBecomeNormal();
  std::erase_if(limitedItemContainer, [this](const Card& card) { return ShowIfOwned(card); });
  std::erase_if(gachaAbleItemContainerList, [this](const Card& card) {
    if (!ShowIfOwned(card)) return false;
    // Safe inside the sweep, because the sweep runs over the cards and this erases from the ids.
    std::erase(gachaAbleItemIdList, card->ItemId);
    return true;
  });
  // Comes last, because the sweeps above may have filled or emptied the pool.
  shopScreen->ValidataGachaBtn();
}

void SkinContainer::CheckIfRewardItemBecomeNormal() {
  std::erase_if(rewardItemContainerList, [this](const Card& card) {
    // With LevelReward 5 and MaxLevelUnlock 6 the card leaves this list either way: shown as owned
    // if it is, otherwise moved to the pool as a normal skin.
    if (!IsPassed(card->LevelReward)) return false;
    if (!ShowIfOwned(card)) {
      card->IsReward = false;
      card->ShowItemDependOnStatus();
      gachaAbleItemContainerList.push_back(card);
      gachaAbleItemIdList.push_back(card->ItemId);
    }
    return true;
  });
}

bool SkinContainer::ShowIfOwned(const Card& card) const {
  if (!Skins::IsOwned(kind_, card->ItemId)) return false;
  card->IsOwned = true;
  if (card->ItemId == Skins::Current(kind_)) {
    card->IsSelected = true;
    // Equipping it again makes the other cards of its kind drop a selection that is out of date.
    card->Equip();
  }
  card->ShowItemDependOnStatus();
  return true;
}

bool SkinContainer::HasSkinToDraw() const {
  auto& state = CacheGameStateData::Instance();
  return std::ranges::any_of(shopItemParamList->Items(kind_), [&](const Config::ShopItem& item) {
    // A reward skin for level 5 is left out until MaxLevelUnlock reaches 6; from then on it counts
    // like a normal one.
    const bool awaitsLevel = Find(state.RewardSkins(kind_), item.ItemId) && !IsPassed(item.unlockItemAtLevel);
    return !awaitsLevel && !Find(state.LimitedSkins(kind_), item.ItemId) && !Skins::IsOwned(kind_, item.ItemId);
  });
}

void SkinContainer::DoGacha() {
  shopScreen->CanGacha = false;
  const int itemId = Utils::RandomUtil::GetRandomValueInList(gachaAbleItemIdList);
  // Dereferenced without a check, which holds only while each id in the pool has its card.
  const Card drawn = *std::ranges::find(gachaAbleItemContainerList, itemId, &ItemContainer::SkinItemContainer::ItemId);
  // Taken out before Blink copies the pool, so the outline runs over the other cards only.
  RemoveItemFromGachaList(itemId);
  // Granted before the reveal, which hiding the tab can stop, so a paid draw keeps its skin even
  // if Blink does not reach its end.
  Skins::Grant(kind_, itemId);
  CountSuccess();
  currentGachaCoroutine = StartRoutine(Blink(drawn));
}

void SkinContainer::RemoveItemFromGachaList(int itemId) {
  std::erase(gachaAbleItemIdList, itemId);
  std::erase_if(gachaAbleItemContainerList, [itemId](const Card& card) { return card->ItemId == itemId; });
  shopScreen->ValidataGachaBtn();
}

// Outlines the remaining cards one after another for 0.1 seconds each, then waits as long again:
// 12 cards take 1.3 seconds, and an empty pool 0.1.
Routine SkinContainer::Blink(Card drawn) {
  // A copy, because an advert may unlock a card meanwhile.
  const std::vector<Card> others = gachaAbleItemContainerList;
  for (const Card& card : others) {
    card->gachaOutLineObj->SetActive(true);
    co_await Seconds(kBlinkSeconds);
    card->gachaOutLineObj->SetActive(false);
  }
  co_await Seconds(kBlinkSeconds);
  Utils::Pattern::Observer::Instance().Notify(
      Config::ConstSignalName::ScrollLevelScreenSignal,
      Signals::ScrollLevelScreenSignal{drawn->ItemId, kind_ == LimitedRewardType::Toilet});
  // The player may have equipped another skin meanwhile, and the card shown as selected must be the skin in use.
  drawn->Equip();
  // Reached only if the reveal runs to its end; after a stopped one, ShopScreen::OnShow sets the
  // flag.
  shopScreen->CanGacha = true;
}

// The Toilet fields belong to baby skins and the Line fields to house skins, matching the
// LimitedRewardType that each tab passes.
int BabySkinContainer::Price() const { return UserLocalData::Instance().ToiletGachaCostByCoin; }

void BabySkinContainer::CountSuccess() {
  Data::AddSaturating(UserLocalData::Instance().ToiletSuccessGachaTime, 1);
  IncreaseGachaPrice::Instance().ValidateBabyGachaPrice();
}

int HouseSkinContainer::Price() const { return UserLocalData::Instance().LineGachaCostByCoin; }

void HouseSkinContainer::CountSuccess() {
  Data::AddSaturating(UserLocalData::Instance().LineSuccessGachaTime, 1);
  IncreaseGachaPrice::Instance().ValidateHouseGachaPrice();
}

}  // namespace UI::Screen::Shop::TabContainer
