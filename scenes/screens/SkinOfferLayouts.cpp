/*
 * Builds the scene objects of two skin offer popups and wires them to their components. Each
 * builder makes the panel, adds the popup component to the screen and stores the new pictures,
 * buttons and clock in its fields. What the two layouts share, the decline button and the enlarged
 * picture, comes from the helpers.
 */
#include "Scripts/UI/Popup/LimitedSkinPopup.h"
#include "Scripts/UI/Popup/OfferNormalSkinPopup.h"
#include "scenes/screens/Kit.h"
#include "scenes/screens/Layouts.h"

namespace scenes {

using namespace engine;
using namespace kit;

namespace {

Button& AddLoseItButton(SceneObject& panel) {
  return AddTextButton(panel, "loseItBtn", "Lose it", Hue::Cream, Bottom(0, 140), {380, 144});
}

/// The popups set the size and scale of the picture itself, so it is enlarged by its parent.
Image& AddSkinPicture(SceneObject& parent, std::string name, Spot spot, float enlargement) {
  return AddPicture(AddBox(parent, "stand", spot).SetScale(enlargement), std::move(name), {}, Middle());
}

// The given name goes to the picture, while both cards are simply called "card". The picture
// starts without an image of its own.
Image& AddOfferedCard(SceneObject& panel, std::string pictureName, float x) {
  auto& card = AddPanel(panel, "card", "UI/card_owned", Top(x, 470), {400, 440}).Object();
  AddRays(card, Middle(0, 8), 360, kWhite);
  return AddSkinPicture(card, std::move(pictureName), Middle(0, 8), 1.7f);
}

}  // namespace

void BuildLimitedSkinPopup(SceneObject& screen) {
  auto& panel = AddPopup(screen, "Limited skin", Hue::Plum, {880, 1220});
  AddRays(panel, Top(0, 400), 640);
  auto& popup = screen.Add<UI::Popup::LimitedSkinPopup>();
  popup.limitedImg = AddSkinPicture(panel, "limitedImg", Top(0, 400), 1.9f);
  popup.countDownTimer = AddOfferClock(panel, Top(0, 730), {400, 100});
  popup.claimBtn = AddAdButton(panel, "claimBtn", "Claim", Bottom(0, 320), {540, 180});
  popup.loseItBtn = AddLoseItButton(panel);
  // The list reads the button back from the popup's field, so claimBtn has to be assigned before
  // this line.
  AddPulse(screen, {popup.claimBtn->Object()});
}

void BuildOfferNormalSkinPopup(SceneObject& screen) {
  // Cards and buttons stand at x = -215 and x = 215, so their columns are 430 apart. That leaves
  // 30 between cards 400 wide and 50 between buttons 380 wide.
  constexpr float kColumn = 215;
  constexpr Vec2 kButtonSize{380, 160};
  auto& panel = AddPopup(screen, "New skin!", Hue::Coral, {960, 1120});
  AddText(panel, "hint", "Pick the one you like", Plain(56), Top(0, 180), {800, 80});
  auto& popup = screen.Add<UI::Popup::OfferNormalSkinPopup>();
  popup.skin1Img = AddOfferedCard(panel, "skin1Img", -kColumn);
  popup.skin2Img = AddOfferedCard(panel, "skin2Img", kColumn);
  popup.skin1Btn = AddAdButton(panel, "skin1Btn", "Get it", Top(-kColumn, 790), kButtonSize);
  popup.skin2Btn = AddAdButton(panel, "skin2Btn", "Get it", Top(kColumn, 790), kButtonSize);
  popup.loseItBtn = AddLoseItButton(panel);
  AddPulse(screen, {popup.skin1Btn->Object(), popup.skin2Btn->Object()});
}

}  // namespace scenes
