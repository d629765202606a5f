/*
 * Lays out the controls shown over a running level: a row of buttons at the top, the level plate
 * between them, a countdown and the banner for bonus levels. BuildInGameScreen adds the
 * InGameScreen component and stores in it the parts that change during play. The countdown and the
 * banner are built inactive and stay hidden until something activates them.
 */
#include "Scripts/UI/Screen/MainScreen/InGameScreen.h"
#include "scenes/screens/Kit.h"
#include "scenes/screens/Layouts.h"

namespace scenes {

using namespace engine;
using namespace kit;

namespace {

constexpr Vec2 kButtonSize{146, 150};
// Button centres, measured from the nearer side of the screen. The columns are 154 apart and a
// button is 146 wide, which leaves a gap of 8.
constexpr float kOuterColumn = 92;
constexpr float kInnerColumn = 246;
constexpr float kRow = 98;

// Returns the transition rather than the banner, since that is what the screen needs to bring the
// banner in and out.
UI::UIScreenTransition& AddBonusBanner(SceneObject& screen) {
  auto& banner = AddBox(screen, "bonusNotiTransition", Middle(0, 120));
  banner.SetActive(false);
  AddRays(banner, Middle(0, 60), 1100);
  AddPicture(banner, "coins", "UI/Icons/coins", Middle(0, 190), Vec2(280));
  auto& hint = AddPanel(banner, "hint", "UI/pill", Middle(0, -96), {560, 100}).Object();
  AddText(hint, "label", "Grab all the coins!", Plain(54), Middle(0, 2), {500, 80});
  AddRibbon(banner, "Bonus level", Hue::Plum, Middle(), 820);

  auto& transition = banner.Add<UI::UIScreenTransition>();
  // Intro and outro are two separate sequences on the same object. They mirror each other, 0 to 1
  // and 1 to 0, so the intro can follow an earlier outro without a jump in scale.
  transition.introAnimation = banner.Add<AnimationSequence>().Scale(banner, 0.f, 1.f, {0.45f, Ease::OutBack});
  transition.outroAnimation = banner.Add<AnimationSequence>().Scale(banner, 1.f, 0.f, {0.3f, Ease::InBack});
  return transition;
}

}  // namespace

// Only the buttons stop touches; everywhere else they reach the board.
void BuildInGameScreen(SceneObject& screen) {
  auto& hud = screen.Add<UI::Screen::MainScreen::InGameScreen>();
  hud.homeBtn = AddIconButton(screen, "homeBtn", "UI/Icons/home", Hue::Sky, TopLeft(kOuterColumn, kRow), kButtonSize);
  // The button sits in a box of its own, and `hud` keeps both, so the box can be switched without
  // touching the button.
  hud.shopBtnContainer = AddBox(screen, "shopBtnContainer", TopLeft(kInnerColumn, kRow));
  hud.shopBtn = AddIconButton(*hud.shopBtnContainer, "shopBtn", "UI/Icons/shop", Hue::Plum, Middle(), kButtonSize);
  hud.replayBtn =
      AddIconButton(screen, "replayBtn", "UI/Icons/replay", Hue::Coral, TopRight(kInnerColumn, kRow), kButtonSize);
  hud.skipBtn = AddIconButton(screen, "skipBtn", "UI/Icons/skip", Hue::Sun, TopRight(kOuterColumn, kRow), kButtonSize);
  AddPicture(FaceOf(*hud.skipBtn), "badge", "UI/Icons/ad", Bottom(40, -12), Vec2(72));

  auto& plate = AddPanel(screen, "plate", "UI/pill", Top(0, kRow - 4), {380, 116}).Object();
  hud.levelTxt = AddText(plate, "levelTxt", "", Plain(66), Middle(0, 3), {320, 90});
  hud.countDownTxt = AddCounter(screen, "countDownTxt", "UI/Icons/clock", Top(8, 200), {270, 88});
  // AddCounter returns the text, whose parent is the pill that also holds the clock icon. Hiding
  // the parent removes all of it; hiding the text would leave an empty pill.
  hud.countDownObj = hud.countDownTxt->Object().Parent();
  hud.countDownObj->SetActive(false);
  hud.bonusNotiTransition = AddBonusBanner(screen);
}

}  // namespace scenes
