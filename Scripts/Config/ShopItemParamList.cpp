/*
 * Builds both skin lists from the packaged JSON, entry by entry, then stamps each item with its
 * position and kind. An unknown type name throws out through ReadLists to SettingsAsset, which
 * logs it and leaves both lists empty.
 */
#include "Scripts/Config/ShopItemParamList.h"

#include "Scripts/Config/SettingsAsset.h"
#include "Scripts/Utils/JsonReading.h"

namespace Config {
namespace {

using engine::Json;
using namespace Utils::JsonReading;

ItemType ItemTypeNamed(const std::string& name) {
  if (name == "Normal") return ItemType::Normal;
  if (name == "Limited") return ItemType::Limited;
  if (name == "Reward") return ItemType::Reward;
  throw std::runtime_error("unknown itemType " + name);
}

void ReadItem(const Json& json, ShopItem& item) {
  // Stands when the entry names no type.
  std::string typeName = "Normal";
  ReadMember(json, "itemType", typeName);
  item.itemType = ItemTypeNamed(typeName);
  ReadMember(json, "unlockItemAtLevel", item.unlockItemAtLevel);
}

std::vector<ShopItem> ReadItems(const Json& json, const char* name) {
  const Json* items = FindMember(json, name);
  // An absent list counts as empty and is no error.
  return items ? ReadList<ShopItem>(*items, ReadItem) : std::vector<ShopItem>();
}

ShopItemParamList ReadLists(const Json& json) {
  ShopItemParamList lists;
  lists.toiletSkinItemList = ReadItems(json, "toiletSkinItemList");
  lists.lineColorItemList = ReadItems(json, "lineColorItemList");
  lists.NumberItems();
  return lists;
}

}  // namespace

ShopItemParamList& ShopItemParamList::Asset() { return SettingsAsset("ShopItemParamList", ReadLists); }

void ShopItemParamList::NumberItems() {
  for (const auto kind : {LimitedRewardType::Toilet, LimitedRewardType::LineColor}) {
    // Counting restarts for each list, so an id is unique only together with its kind. Inserting
    // an entry in the middle of the asset shifts the later ids, to which saved records refer.
    int id = 0;
    for (ShopItem& item : Items(kind)) {
      item.ItemId = id++;
      item.LimitedRewardType = kind;
    }
  }
}

}  // namespace Config
