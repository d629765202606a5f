/*
 * Lays out the shop: two tab buttons, a panel that holds both skin lists on the same spot, and
 * below it the random unlock and the advert for coins. AddTab builds either list from its tab
 * type, reward kind and card field, and sizes it by the number of skins of that kind. The cards of
 * the list are not made here; each tab gets one hidden card as a template, put together by
 * AddCardParts. The tabs also get a reference to the ShopScreen, so that component is added first.
 */
#include "Scripts/UI/Screen/Shop/ShopScreen.h"
#include "Scripts/Utils/ScrollRectToPosition.h"
#include "engine/ui/Grid.h"
#include "scenes/screens/Kit.h"
#include "scenes/screens/Layouts.h"

namespace scenes {

using namespace engine;
using namespace kit;
using namespace UI::Screen::Shop;

namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCardSize{300, 334};
// Three cards and two gaps take 912 of the view's 930.
constexpr Vec2 kCardGap{6, 6};
constexpr Vec2 kListPadding{0, 6};
/// A little more than three rows, so that the fourth peeps in.
constexpr Vec2 kViewSize{930, 1064};
// Leaves 50 on either side of the view and 46 above and below it.
constexpr Vec2 kPanelSize{1030, 1156};
constexpr float kPanelY = 8;
// The tab buttons reach down to 560 and the panel up to 586, so they overlap by 26.
constexpr float kTabsY = 640;
// The buttons end 10 below the panel: their upper edge is at -580, the panel's lower edge at -570.
constexpr float kButtonsY = -668;
constexpr float kCaptionHeight = 62;

// A layer as large as the card. The layers lie on one another, so a card changes its look by which
// of them are shown.
SceneObject& AddCardFrame(SceneObject& card, std::string name, std::string_view picture) {
  return AddPanel(card, std::move(name), picture, Middle(), kCardSize).Object();
}

/// The whole card takes the touch. Returns the small plate, drawn at twice its size, that says what it does.
SceneObject& AddCardPlate(const Button& button, std::string_view picture) {
  // The scale also applies to what is put on the plate: 350 x 132 comes out at about 203 x 77, and
  // letters of 72 at about 42.
  return AddPanel(button.Object(), "plate", picture, Bottom(0, kCaptionHeight), {350, 132}).Object().SetScale(0.58f);
}

// Takes the base type, so baby and house cards are built alike. Parts that sit on a layer are
// added through the field just set, so each layer comes before its parts.
void AddCardParts(SceneObject& object, ItemContainer::SkinItemContainer& card) {
  card.notOwnedSkinObj = AddCardFrame(object, "notOwnedSkinObj", "UI/card");
  card.ownedSkinObj = AddCardFrame(object, "ownedSkinObj", "UI/card_owned");
  card.selectedSkinObj = AddCardFrame(object, "selectedSkinObj", "UI/card_selected");
  AddPicture(*card.selectedSkinObj, "tick", "UI/Icons/tick", Bottom(0, kCaptionHeight), Vec2(80));
  card.lockedObj = AddCardFrame(object, "lockedObj", "UI/card_locked");
  AddPicture(*card.lockedObj, "lock", "UI/Icons/lock", TopRight(44, 46), Vec2(68));
  card.lockedTxt = AddText(*card.lockedObj, "lockedTxt", "", Plain(36), Bottom(0, kCaptionHeight), {240, 50});
  card.itemImage = AddPicture(AddBox(object, "stand", Top(0, 132)).SetScale(0.9f), "itemImage", {}, Middle());

  // This button and notOnwedBtn both cover the whole card, so the card should show just the one
  // that fits its state.
  card.selectingBtn = AddBareButton(object, "selectingBtn", Middle(), kCardSize);
  AddText(AddCardPlate(*card.selectingBtn, "UI/button_sky"), "label", "Use", Outlined(72), Middle(0, 11), {280, 100});
  card.notOnwedBtn = AddBareButton(object, "notOnwedBtn", Middle(), kCardSize);
  auto& plate = AddCardPlate(*card.notOnwedBtn, "UI/button_sun");
  AddPicture(plate, "icon", "UI/Icons/ad", Middle(-78, 10), Vec2(92));
  card.watchedAdsOfItemTxt = AddText(plate, "watchedAdsOfItemTxt", "", Outlined(72), Middle(52, 11), {160, 100});
  card.gachaOutLineObj = AddCardFrame(object, "gachaOutLineObj", "UI/card_outline");
}

// The member pointer names the tab's own template field, which lets one function fill
// babySkinItemContainer and houseSkinItemContainer.
template <class Tab, class Card>
Tab& AddTab(SceneObject& panel, ShopScreen& shop, LimitedRewardType kind, Ref<Card> Tab::*cardTemplate) {
  auto& skins = Config::ShopItemParamList::Asset();
  // Rounds up, so a last row that is not full still counts: 10 skins give (10 + 2) / 3 = 4 rows,
  // and none give 0.
  const auto rows = static_cast<float>((skins.Items(kind).size() + kColumns - 1) / kColumns);
  // Every row but the last has a gap under it, so one gap is taken off again: 4 rows give 4 * 340
  // - 6 + 12 = 1366.
  const float listHeight = rows * (kCardSize.y + kCardGap.y) - kCardGap.y + 2 * kListPadding.y;

  auto& area = AddBox(panel, "tab", Middle(0, 4), kViewSize);
  auto& view = area.AddChild("view").Fill();
  // Lines up the upper edges of list and view. A list of 1366 in a view of 1064 has its middle 151
  // lower; a list shorter than the view moves up instead.
  auto& list = AddBox(view, "cards", Middle(0, (kViewSize.y - listHeight) / 2), {kViewSize.x, listHeight});
  list.Add<Grid>(kColumns, kCardSize, kCardGap, kListPadding);
  auto& jump = view.Add<Utils::ScrollRectToPosition>();
  jump.scrollView = view.Add<ScrollView>(list);
  jump.isBabySkinTab = kind == LimitedRewardType::Toilet;

  auto& templates = view.AddChild("templates");
  // Switching off the parent keeps the template out of sight while the card's own active flag
  // stays on.
  templates.SetActive(false);
  auto& card = templates.AddChild("card", [](SceneObject& object) { AddCardParts(object, object.Add<Card>()); });

  auto& tab = list.Add<Tab>();
  tab.shopScreen = shop;
  tab.shopItemParamList = &skins;
  tab.*cardTemplate = card.template Get<Card>();
  // Both tabs lie on the same spot, so only the baby tab starts out shown.
  area.SetActive(jump.isBabySkinTab);
  return tab;
}

// The bare button takes the touch and btnImg gives it its look. Both tabs start with the "off"
// picture; ItemTypeSwitchTabBtn holds the two pictures to switch between.
ItemTypeSwitchTabBtn& AddTabButton(SceneObject& screen, std::string name, std::string text, Picture icon, float x) {
  constexpr Vec2 kSize{420, 160};
  auto& object = AddBareButton(screen, std::move(name), Middle(x, kTabsY), kSize).Object();
  auto& tab = object.Add<ItemTypeSwitchTabBtn>();
  tab.enableSprite = "UI/tab_on";
  tab.disableSprite = "UI/tab_off";
  tab.btnImg = AddPanel(object, "btnImg", "UI/tab_off", Middle(), kSize);
  AddPicture(object, "icon", std::move(icon), Left(92, 8), Vec2(100));
  AddText(object, "label", std::move(text), Outlined(62), Middle(52, 8), {240, 90});
  return tab;
}

// The face has two lines: the label 32 above the middle, the coin and the price 32 below it. The
// price is left empty for the shop to fill in.
void AddRandomUnlock(SceneObject& screen, ShopScreen& shop) {
  shop.gachaBtn = AddButton(screen, "gachaBtn", Hue::Plum, Middle(-250, kButtonsY), {470, 176});
  auto& face = FaceOf(*shop.gachaBtn);
  AddPicture(face, "icon", "UI/Icons/dice", Left(96), Vec2(112));
  AddText(face, "label", "Random", Outlined(50), Middle(56, 32), {260, 64});
  AddPicture(face, "coin", "UI/Icons/coin", Middle(-6, -32), Vec2(60));
  shop.gachaCostTxt = AddText(face, "gachaCostTxt", "", Outlined(56, kSun), Middle(88, -32), {130, 68});
  shop.gachaNotification = AddPicture(face, "gachaNotification", "UI/Icons/dot", TopRight(22, 14), Vec2(72)).Object();
}

}  // namespace

void BuildShopScreen(SceneObject& screen) {
  auto& shop = screen.Add<ShopScreen>();
  // Must come before the advert button, whose text is made from coinRecivedByWatchAds: 50 would
  // read "+50".
  shop.miscParam = Config::MiscParam::Asset();
  AddBackground(screen, "Backgrounds/shop");
  shop.backBtn = AddIconButton(screen, "backBtn", "UI/Icons/back", Hue::Sky, TopLeft());
  AddRibbon(screen, "Shop", Hue::Plum, Top(-80, kTopRow + 14), 460);
  shop.userCoinAmountTxt = AddCoinCounter(screen, "userCoinAmountTxt");

  shop.babySkinBtn = AddTabButton(screen, "babySkinBtn", "Babies", "UI/Icons/baby", -216);
  shop.houseSkinBtn = AddTabButton(screen, "houseSkinBtn", "Houses", "UI/Icons/house", 216);
  auto& panel = AddPanel(screen, "panel", "UI/panel", Middle(0, kPanelY), kPanelSize).Object();
  shop.babySkinContainer =
      AddTab(panel, shop, LimitedRewardType::Toilet, &TabContainer::BabySkinContainer::babySkinItemContainer);
  shop.houseSkinContainer =
      AddTab(panel, shop, LimitedRewardType::LineColor, &TabContainer::HouseSkinContainer::houseSkinItemContainer);

  AddRandomUnlock(screen, shop);
  const Spot advertSpot = Middle(250, kButtonsY);
  shop.watchAdsBtn = AddAdButton(screen, "watchAdsBtn", "+" + std::to_string(shop.miscParam.coinRecivedByWatchAds),
                                 advertSpot, {470, 176});
  AddPicture(FaceOf(*shop.watchAdsBtn), "coin", "UI/Icons/coin", Right(76), Vec2(84));
  // Gives the label a place and box of its own, to go with the coin just added at the right end of
  // the face.
  LabelOf(*shop.watchAdsBtn).Object().SetLocalPosition({8, 0}).SetSize({200, 120});
  // The coins start at the advert button and land on the icon of the balance, so the coin counter
  // must already exist and its pill must have a child named "icon".
  shop.coinFx = AddCoinFlight(screen, advertSpot, *shop.userCoinAmountTxt->Object().Parent()->Find("icon"));
}

}  // namespace scenes
