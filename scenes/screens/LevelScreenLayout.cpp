/*
 * Lays out the level list: a lawn over the whole screen, a scrolling column under the header, and
 * the title and back button at the top. No tile is built here; LevelScreen gets BuildTileLevel as
 * its tile prefab and the box that the tiles belong in. Run on an object, BuildTileLevel puts down
 * the garden picture, a hidden button for each stop of the path and the hidden tutorial arrow, and
 * stores them in the tile's TileLevel.
 */
#include "Scripts/UI/Screen/MainScreen/LevelScreen/LevelScreen.h"
#include "Scripts/UI/Screen/MainScreen/LevelScreen/TileLevel.h"
#include "engine/tween/AnimationSequence.h"
#include "engine/ui/Grid.h"
#include "scenes/screens/Kit.h"
#include "scenes/screens/Layouts.h"

namespace scenes {

using namespace engine;
using namespace kit;
using namespace UI::Screen::MainScreen::LevelScreen;

namespace {

constexpr float kHeaderHeight = 280;
constexpr Vec2 kTileSize{1080, 1900};
constexpr Vec2 kLevelSize{184, 184};
/// From the tile's top-left, on the path of Backgrounds/levels_page.
constexpr Vec2 kStops[TileLevel::kLevelsPerTile] = {
    {540, 150}, {780, 215},  {880, 435},  {660, 545},  {420, 480},  {190, 570},  {240, 805},  {480, 860},  {720, 790},
    {905, 950}, {760, 1150}, {520, 1140}, {280, 1110}, {160, 1330}, {360, 1460}, {600, 1420}, {835, 1490},
};
/// Level 11, which the tutorial points at.
constexpr int kTutorialStop = 10;

// The looks become children in the order of the list, so "bonus_locked" is child 4 and shows
// "UI/level_bonus_locked".
Button& AddLevelButton(SceneObject& tile, Vec2 stop) {
  auto& button = AddBareButton(tile, "levelBtnList", TopLeft(stop.x, stop.y), kLevelSize);
  auto& object = button.Object();
  // Hidden from the start, so whatever fills the tile has to switch on the buttons it uses.
  object.SetActive(false);
  // In the order of `TileLevel::Look`.
  for (const std::string look : {"open", "locked", "reward", "bonus", "bonus_locked", "bonus_passed"}) {
    AddPicture(object, look, "UI/level_" + look, Middle(), kLevelSize);
  }
  // A bare button has no children of its own, so child 0 is "open" and child 1 "locked". A look
  // put in front of them would move the numbers to the wrong pictures.
  AddText(object.Child(0), "number", "", Outlined(80), Middle(0, 8), {130, 100});
  AddText(object.Child(1), "number", "", Outlined(72, Color::Hex(0xe9e4ec)), Middle(0, 8), {130, 100});
  AddPicture(object.Child(1), "lock", "UI/Icons/lock", Middle(58, -56), Vec2(64));
  return button;
}

// The arrow's origin is 165 above the middle of the stop. With a stop at 1150 that is 985 from the
// tile's top, 73 above the upper edge of the 184-high button.
SceneObject& AddTutorialArrow(SceneObject& tile) {
  const Vec2 stop = kStops[kTutorialStop];
  auto& arrow = AddBox(tile, "arrowForTut10", TopLeft(stop.x, stop.y - 165));
  arrow.SetActive(false);
  auto& pointer = AddPicture(arrow, "pointer", "UI/pointer", Middle()).Object();
  // The fall speeds up and the rise slows down, like a bouncing ball. The last 0.4 holds the rise
  // back until the fall has ended, so one bounce takes 0.8 seconds.
  arrow.Add<AnimationSequence>(AnimationSequence::Mode::Repeat)
      .Move(pointer, {0, 40}, {0, 0}, {0.4f, Ease::InQuad})
      .Move(pointer, {0, 0}, {0, 40}, {0.4f, Ease::OutQuad, 0.4f});
  return arrow;
}

// Buttons are added in the order of kStops, so levelBtnList[i] stands at kStops[i].
void BuildTileLevel(SceneObject& object) {
  auto& tile = object.Add<TileLevel>();
  AddPicture(object, "garden", "Backgrounds/levels_page", Middle());
  for (const Vec2 stop : kStops) tile.levelBtnList.emplace_back(AddLevelButton(object, stop));
  tile.arrowForTut10 = AddTutorialArrow(object);
  tile.currentLevelSpt = "UI/level_current";
  tile.passedLevelSpt = "UI/level_open";
}

}  // namespace

void BuildLevelScreen(SceneObject& screen) {
  auto& levels = screen.Add<LevelScreen>();
  screen.AddChild("lawn").Fill().Add<ColorRect>(kGrass).blocksTouches = true;

  // Moved down by 140 and inset by 140 at both ends, the list starts 280 below the top of the
  // screen and still reaches its bottom edge.
  auto& view = screen.AddChild("list", {0, -kHeaderHeight / 2}).Fill({0, kHeaderHeight / 2});
  // With its pivot on the upper edge, the box hangs from the top of the list and grows downwards.
  auto& content = AddBox(view, "levelContainer", Top(0, 0)).SetPivot({0.5f, 1});
  content.Add<Grid>(1, kTileSize);
  levels.levelContainer = content;
  levels.tileLevelPrefab = BuildTileLevel;
  // The next line writes through this reference, so the tutorial has to be added first.
  levels.tutorialLevel10 = screen.Add<Tutorial::Level10::TutorialLevel10>();
  levels.tutorialLevel10->scrollRectComponent = view.Add<ScrollView>(content);

  auto& header = AddPicture(screen, "header", "Backgrounds/levels_top", Top(0, 0));
  header.Object().SetPivot({0.5f, 1});
  AddRibbon(screen, "Levels", Hue::Coral, Top(0, kTopRow + 14), 560);
  levels.backBtn = AddIconButton(screen, "backBtn", "UI/Icons/back", Hue::Plum, TopLeft());
}

}  // namespace scenes
