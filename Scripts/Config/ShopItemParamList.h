#pragma once

#include <vector>

#include "Scripts/UI/Screen/Shop/ItemContainer/LimitedRewardType.h"

namespace Config {

/// How a skin is obtained: by coins or adverts in the shop, as the limited-time offer, or from the progress bar.
enum class ItemType { Normal = 0, Limited = 1, Reward = 2 };

/// One skin.
struct ShopItem {
  /// Its position in its list.
  int ItemId = 0;
  ::LimitedRewardType LimitedRewardType = ::LimitedRewardType::Toilet;
  ItemType itemType = ItemType::Normal;
  /// For a `Reward` item, the classic level whose completion awards it.
  int unlockItemAtLevel = 0;
};
using ToiletSkinItem = ShopItem;
using LineColorItem = ShopItem;

/// The baby skins and the house skins. Everyone owns item 0 of each list.
struct ShopItemParamList {
  /// The packaged lists, read once a run, with every item's id and kind filled in. Items stay where they are.
  static ShopItemParamList& Asset();

  std::vector<ShopItem>& Items(LimitedRewardType kind) {
    return kind == LimitedRewardType::LineColor ? lineColorItemList : toiletSkinItemList;
  }
  /// Gives every item its position as its id, and the kind of its list.
  void NumberItems();

  std::vector<ToiletSkinItem> toiletSkinItemList;
  std::vector<LineColorItem> lineColorItemList;
};

}  // namespace Config
