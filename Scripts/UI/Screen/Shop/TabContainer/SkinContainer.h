#pragma once

#include <vector>

#include "Scripts/Config/ShopItemParamList.h"
#include "Scripts/UI/Screen/Shop/ItemContainer/SkinItemContainer.h"
#include "Scripts/UI/UIBase.h"

namespace UI::Screen::Shop {
class ShopScreen;
}

namespace UI::Screen::Shop::TabContainer {

/// A tab of the shop. It makes a card for each skin of its kind, and keeps the pool that the random unlock draws from:
/// the normal skins that are not owned.
class SkinContainer : public UIBase {
 public:
  engine::Ref<ShopScreen> shopScreen;
  Config::ShopItemParamList* shopItemParamList = nullptr;
  /// Copied once for each skin.
  engine::Ref<ItemContainer::SkinItemContainer> cardTemplate;

  /// Of the next random unlock.
  virtual int Price() const = 0;
  bool IsPoolEmpty() const { return gachaAbleItemContainerList.empty(); }
  /// Whether the pool would hold anything if the tab were shown now. A tab that was never shown has no pool yet.
  bool HasSkinToDraw() const;
  /// Grants a skin from the pool, which must not be empty, and reveals it.
  void DoGacha();
  void RemoveItemFromGachaList(int itemId);

 protected:
  explicit SkinContainer(LimitedRewardType kind) : kind_(kind) {}

  /// Counts a random unlock and raises the price.
  virtual void CountSuccess() = 0;
  void OnStart() override;
  void OnShow() override { CheckStatus(); }

 private:
  using Card = engine::Ref<ItemContainer::SkinItemContainer>;

  void AddCard(int itemId);
  void CheckStatus();
  void CheckIfRewardItemBecomeNormal();
  /// Shows the card as owned if its skin is, and says whether it is.
  bool ShowIfOwned(const Card& card) const;
  engine::Routine Blink(Card drawn);

  LimitedRewardType kind_;
  /// The pool, in the order of joining.
  std::vector<Card> gachaAbleItemContainerList;
  /// Cards whose level is not yet passed.
  std::vector<Card> rewardItemContainerList;
  /// Limited cards that are not yet owned.
  std::vector<Card> limitedItemContainer;
};

/// The tab of baby skins.
class BabySkinContainer : public SkinContainer {
 public:
  BabySkinContainer() : SkinContainer(LimitedRewardType::Toilet) {}
  int Price() const override;

 protected:
  void CountSuccess() override;
};

/// The tab of house skins.
class HouseSkinContainer : public SkinContainer {
 public:
  HouseSkinContainer() : SkinContainer(LimitedRewardType::LineColor) {}
  int Price() const override;

 protected:
  void CountSuccess() override;
};

}  // namespace UI::Screen::Shop::TabContainer
