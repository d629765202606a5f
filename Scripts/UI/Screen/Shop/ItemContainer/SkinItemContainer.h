#pragma once

#include <string>

#include "Scripts/Signals/Signals.h"
#include "Scripts/UI/Screen/Shop/ItemContainer/ITemContainer.h"
#include "Scripts/UI/UIBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI::Screen::Shop::ItemContainer {

/// A skin's card in the shop. It equips a skin that is owned, and unlocks a normal one for two rewarded adverts.
class SkinItemContainer : public UIBase, public ITemContainer {
 public:
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::SceneObject> lockedObj;
  engine::Ref<engine::Text> lockedTxt;
  engine::Ref<engine::SceneObject> ownedSkinObj;
  engine::Ref<engine::SceneObject> selectedSkinObj;
  engine::Ref<engine::SceneObject> notOwnedSkinObj;
  engine::Ref<engine::Text> watchedAdsOfItemTxt;
  engine::Ref<engine::Button> selectingBtn;
  engine::Ref<engine::Button> notOnwedBtn;
  engine::Ref<engine::SceneObject> gachaOutLineObj;

  int ItemId = 0;
  bool IsLimited = false;
  bool IsReward = false;
  int LevelReward = 0;
  bool IsOwned = false;
  bool IsSelected = false;

  /// Raised when the second advert has made the skin the player's.
  engine::Event<> onUnlocked;

  void SetItemImg() override;
  void ShowItemDependOnStatus();
  /// Puts the skin in use, and has every card of its kind show that.
  void Equip();

 protected:
  SkinItemContainer(LimitedRewardType kind, const char* itemTextPrefix, const char* adPlacement)
      : kind_(kind), itemTextPrefix_(itemTextPrefix), adPlacement_(adPlacement) {}

  void OnStart() override;

 private:
  std::string ItemText() const { return itemTextPrefix_ + std::to_string(ItemId); }
  bool HasWatchedOnce() const;
  void OnSelectingBtn();
  void OnItemSelected(const Signals::SelectItemInShopSignal& selection);
  void OnNotOnwedBtn();
  void SucceedWatchAdsToUnlockCurrentItemAction();

  LimitedRewardType kind_;
  const char* itemTextPrefix_;
  const char* adPlacement_;
};

/// The card of a baby skin.
class BabySkinItemContainer : public SkinItemContainer {
 public:
  BabySkinItemContainer() : SkinItemContainer(LimitedRewardType::Toilet, "skin_", "BabySkinOnNotOnwedBtn") {}
};

/// The card of a house skin.
class HouseSkinItemContainer : public SkinItemContainer {
 public:
  HouseSkinItemContainer() : SkinItemContainer(LimitedRewardType::LineColor, "house_", "HouseSkinOnNotOnwedBtn") {}
};

}  // namespace UI::Screen::Shop::ItemContainer
