/*
 * Lays out the home screen and hands its live parts to the HomeScreen component. BuildHomeScreen
 * adds that component first, then fills its fields as each button, text and figure is made with
 * the kit. The offer shortcut has to be built before the new mode button, because the shake passed
 * to the latter works on the offer's button. Texts that depend on progress start out empty.
 */
#include "Scripts/UI/Screen/MainScreen/HomeScreen.h"
#include "Scripts/UI/Screen/MainScreen/ShopBtnNotification.h"
#include "engine/tween/AnimationSequence.h"
#include "scenes/screens/Kit.h"
#include "scenes/screens/Layouts.h"

namespace scenes {

using namespace engine;
using namespace kit;
using namespace UI::Screen::MainScreen;

namespace {

// Shared by the Levels and Shop buttons, which flank Play in the bottom row.
constexpr Vec2 kSideButtonSize{200, 210};
constexpr float kButtonRow = -650;

// The icon and caption go on the button's face rather than on the button itself, so they sink with
// it when it is pressed.
Button& AddSideButton(SceneObject& screen, std::string name, std::string caption, Picture icon, Hue hue, Spot spot) {
  auto& button = AddButton(screen, std::move(name), hue, spot, kSideButtonSize);
  AddPicture(FaceOf(button), "icon", std::move(icon), Middle(0, 22), Vec2(116));
  AddText(FaceOf(button), "label", std::move(caption), Outlined(44), Middle(0, -58), {170, 56});
  return button;
}

// Rays, button and clock all hang under one box, so the whole offer can be shown or hidden through
// limitedSkinObj alone.
void AddOfferShortcut(SceneObject& screen, HomeScreen& home) {
  auto& offer = AddBox(screen, "limitedSkinObj", Middle(-385, 60));
  AddRays(offer, Middle(), 440, kWhite);
  home.limitedSkinObj = offer;
  home.limitedSkinBtn = AddButton(offer, "limitedSkinBtn", Hue::Cream, Middle(), {230, 240});
  // Made without a picture: the slot is stored in `home`, and no skin is chosen here.
  home.limitedSkinImage = AddPicture(FaceOf(*home.limitedSkinBtn), "limitedSkinImage", {}, Middle(0, 8));
  home.limitedSkinImage->Object().SetScale(0.84f);
  home.countDownTimer = AddOfferClock(offer, Middle(6, -132), {250, 72});
}

}  // namespace

void BuildHomeScreen(SceneObject& screen) {
  auto& home = screen.Add<HomeScreen>();
  AddBackground(screen, "Backgrounds/home");
  auto& logo = AddPicture(screen, "logo", "UI/logo", Middle(0, 510)).Object();
  // An endless float of 16 units. The first move starts where the logo was placed, and the second
  // is delayed by the first one's 1.8 seconds, so a full cycle takes 3.6 seconds and ends where it
  // began.
  logo.Add<AnimationSequence>(AnimationSequence::Mode::Repeat)
      .Move(logo, {0, 510}, {0, 526}, {1.8f, Ease::InOutSine})
      .Move(logo, {0, 526}, {0, 510}, {1.8f, Ease::InOutSine, 1.8f});
  home.toiletSkeleton = AddCharacter(screen, "toiletSkeleton", "Skeletons/Baby", "Happy", Middle(70, -430), 590);

  home.settingBtn = AddIconButton(screen, "settingBtn", "UI/Icons/settings", Hue::Sky, TopLeft());
  home.coinTxt = AddCoinCounter(screen, "coinTxt");
  AddOfferShortcut(screen, home);
  // Mirrors the offer shortcut across the middle, at 385 against -385. The shake is given the
  // offer's button, which AddOfferShortcut has just stored; calling this earlier would dereference
  // an unset field.
  home.newModeButton = AddNewModeButton(screen, Middle(385, 60), AddShake(screen, {home.limitedSkinBtn->Object()}));

  // Raised by 10 because it is 30 taller than its neighbours, which keeps the lower edges nearly
  // level: -640 - 120 = -760 against -650 - 105 = -755.
  home.playBtn = AddButton(screen, "playBtn", Hue::Green, Middle(0, kButtonRow + 10), {520, 240});
  auto& play = FaceOf(*home.playBtn);
  // The icon takes the left part of the face, so both texts are centred 60 to the right of its
  // middle.
  AddPicture(play, "icon", "UI/Icons/play", Left(108), Vec2(132));
  AddText(play, "label", "Play", Outlined(112), Middle(60, 36), {300, 130});
  home.levelTxt = AddText(play, "levelTxt", "", Outlined(50, kCream), Middle(60, -58), {300, 64});
  AddPulse(screen, {home.playBtn->Object()});

  home.levelBtn = AddSideButton(screen, "levelBtn", "Levels", "UI/Icons/levels", Hue::Sky, Middle(-400, kButtonRow));
  home.shopBtn = AddSideButton(screen, "shopBtn", "Shop", "UI/Icons/shop", Hue::Plum, Middle(400, kButtonRow));
  // The dot sits on the face, so it moves with the button. The component holds the dot's object,
  // not its image.
  home.shopBtn->Object().Add<ShopBtnNotification>().shopNotification =
      AddPicture(FaceOf(*home.shopBtn), "shopNotification", "UI/Icons/dot", TopRight(16, 12), Vec2(76)).Object();
}

}  // namespace scenes
