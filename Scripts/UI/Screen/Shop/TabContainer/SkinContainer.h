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
  /// The card that is copied once for each skin.
  virtual const ItemContainer::SkinItemContainer& CardTemplate() const = 0;
  void OnStart() override;
  void OnShow() override { CheckStatus(); }
  void OnHide() override { currentGachaCoroutine.Stop(); }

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
  /// The pool's ids, in step with its cards.
  std::vector<int> gachaAbleItemIdList;
  /// Cards whose level is not yet passed.
  std::vector<Card> rewardItemContainerList;
  /// Limited cards that are not yet owned.
  std::vector<Card> limitedItemContainer;
  /// The reveal of the last random unlock.
  engine::RoutineHandle currentGachaCoroutine;
};

/// The tab of baby skins.
class BabySkinContainer : public SkinContainer {
 public:
  engine::Ref<ItemContainer::BabySkinItemContainer> babySkinItemContainer;

  BabySkinContainer() : SkinContainer(LimitedRewardType::Toilet) {}
  int Price() const override;

 protected:
  void CountSuccess() override;
  const ItemContainer::SkinItemContainer& CardTemplate() const override { return *babySkinItemContainer; }
};

/// The tab of house skins.
class HouseSkinContainer : public SkinContainer {
 public:
  engine::Ref<ItemContainer::HouseSkinItemContainer> houseSkinItemContainer;

  HouseSkinContainer() : SkinContainer(LimitedRewardType::LineColor) {}
  int Price() const override;

 protected:
  void CountSuccess() override;
  const ItemContainer::SkinItemContainer& CardTemplate() const override { return *houseSkinItemContainer; }
};

}  // namespace UI::Screen::Shop::TabContainer
