/*
 * Builds the tutorial templates and registers each builder under its path. A builder adds a
 * tutorial component to the object it is given, then fills in the waypoints, guide lines and hands
 * that component works with. Guide lines are made from the same points as the waypoints, so the
 * drawn line and the path agree.
 */
#include "scenes/tutorials/Tutorials.h"

#include "Scripts/Tutorial/Level1/TutorialLevel1.h"
#include "Scripts/Tutorial/Level11/TutorialLevel11.h"
#include "Scripts/Tutorial/Level2/TutorialLevel2.h"
#include "Scripts/Tutorial/Level3/TutorialLevel3.h"
#include "Scripts/Tutorial/Level6/TutorialLevel6.h"
#include "Scripts/Tutorial/NewMode/TutorialLevel1InNewMode.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "scenes/board/Layers.h"

namespace scenes {

using namespace engine;
using namespace Tutorial;

namespace {

constexpr int kHandOrder = 200;
constexpr Color kGuideColor = Color::Hex(0xff7a6b, 0.6f);
/// From the fingertip to the middle of the hand's picture.
constexpr Vec2 kHandFromFingertip{0.25f, -0.44f};
constexpr float kParkingHandScale = 2;
constexpr float kArrowRadius = 0.2f;

// The returned object is the fingertip, and the picture hangs on a child shifted by
// kHandFromFingertip. With the hand at (0, -2.6), the middle of the picture is at (0.25, -3.04).
// Code that moves the hand can therefore use path points directly, without correcting for the
// picture.
SceneObject& AddHand(SceneObject& tutorial) {
  auto& hand = tutorial.AddChild("Hand");
  hand.AddChild("Picture", kHandFromFingertip).Add<SpriteRenderer>("Board/hand", kHandOrder);
  return hand;
}

// The points are taken by value, so the line has its own copy. Changing a tutorial's anchor list
// afterwards does not move a line already made from it.
LineRenderer& AddGuide(SceneObject& tutorial, std::vector<Vec2> points) {
  auto& line = tutorial.AddChild("Guide").Add<LineRenderer>();
  line.points = std::move(points);
  line.color = kGuideColor;
  line.sortingOrder = Order::kGuide;
  return line;
}

void BuildLevel1(SceneObject& object) {
  auto& tutorial = object.Add<Level1::TutorialLevel1>();
  tutorial.moveAnchorList = {{0, -2.6f}, {0, 2.5f}};
  tutorial.lineList = {AddGuide(object, tutorial.moveAnchorList)};
  tutorial.handAnchor = AddHand(object);
}

void BuildLevel2(SceneObject& object) {
  // The end of the first path, the start of the second and the place of the arrow object. All
  // three use this constant so that the paths meet at the arrow.
  constexpr Vec2 kArrow{-1.5f, 0};
  auto& tutorial = object.Add<Level2::TutorialLevel2>();
  tutorial.moveAnchorList = {{-1.5f, -2.1f}, kArrow};
  tutorial.moveAnchorList2 = {kArrow, {1.5f, 0}, {1.5f, 2}};
  tutorial.lineList = {AddGuide(object, tutorial.moveAnchorList), AddGuide(object, tutorial.moveAnchorList2)};
  tutorial.handAnchor = AddHand(object);

  auto& arrow = object.AddChild("arrow_tut", kArrow).SetAngle(-90);
  arrow.Add<SpriteRenderer>("Board/arrow", Order::kGuide);
  arrow.Add<CircleCollider>(kArrowRadius, Contact::Trigger);
  // The arrow refers back to the tutorial component, which is why that component is added first.
  arrow.Add<Level2::ArrowTut>().tutorialLevel2 = tutorial;
}

void BuildLevel3(SceneObject& object) {
  // Both the first focus and the end of the path.
  constexpr Vec2 kBox{0.5f, 0};
  auto& tutorial = object.Add<Level3::TutorialLevel3>();
  tutorial.focusPositionAtStart = kBox;
  tutorial.moveAnchorList = {{0.5f, -2.1f}, kBox};
  tutorial.lineRenderer = AddGuide(object, tutorial.moveAnchorList);
  tutorial.handAnchor = AddHand(object);
  // Puts the fingertip on the start of the path, (0.5, -2.1). The anchor list must be filled by
  // now, since its first element is read.
  tutorial.handAnchor->SetPosition(tutorial.moveAnchorList[0]);
}

void BuildLevel11(SceneObject& object) {
  auto& tutorial = object.Add<Level11::TutorialLevel11>();
  tutorial.firstTeleportGatePoint = {-1, -1.5f};
  tutorial.secondTeleportGatePoint = {1, 2.5f};
  // Has the same x as the second gate and lies 0.55 lower, at 1.95 instead of 2.5.
  tutorial.movingDownPoint = {1, 1.95f};
  tutorial.teleportSFX = object.Add<AudioSource>("Audio/Sound/teleport");

  auto& figure = object.AddChild("Demonstrator", Vec2(-0.4f, -1.5f));
  // The skeleton is on a child 0.15 lower, so the drawing can be shifted without changing the
  // figure's own position, which is level with the first gate at y = -1.5.
  auto& picture = figure.AddChild("Picture", Vec2(0, -0.15f));
  auto& skeleton = picture.Add<SkeletonView>("Skeletons/Baby");
  skeleton.sortingOrder = Order::kFigure;
  tutorial.toiletMan = figure.Add<Level11::ToiletManForTut>();
  // Reached through the field set on the line above, so the two lines cannot be swapped.
  tutorial.toiletMan->animHelper = picture.Add<Utils::AnimHelper>(skeleton);
}

void BuildParkingLevel1(SceneObject& object) {
  auto& tutorial = object.Add<NewMode::TutorialLevel1InNewMode>();
  for (float x : {-2.5f, 2.5f}) {
    // emplace_back returns the stored point, which is copied here for the guide line. All four
    // lists grow once a pass, so index 0 is the column at x = -2.5 and index 1 the one at 2.5 in
    // each of them.
    const Vec2 monster = tutorial.startAnchorList.emplace_back(x, -5.5f);
    const Vec2 door = tutorial.endAnchorList.emplace_back(x, 5.5f);
    tutorial.lineList.emplace_back(AddGuide(object, {monster, door}));
    tutorial.handAnchorList.emplace_back(AddHand(object).SetScale(kParkingHandScale));
  }
}

}  // namespace

void RegisterTutorials(SceneTree& tree) {
  tree.Register("Tutorial/Maze/Tutorial_Lv1", BuildLevel1);
  tree.Register("Tutorial/Maze/Tutorial_Lv2", BuildLevel2);
  tree.Register("Tutorial/Maze/Tutorial_Lv3", BuildLevel3);
  // This template consists of the component alone, with no waypoints, guide or hand set up here,
  // so a lambda is enough.
  tree.Register("Tutorial/Maze/Tutorial_Lv6", [](SceneObject& object) { object.Add<Level6::TutorialLevel6>(); });
  tree.Register("Tutorial/Maze/Tutorial_Lv11", BuildLevel11);
  tree.Register("Tutorial/Parking/TutorialLevel1InNewMode", BuildParkingLevel1);
}

}  // namespace scenes
