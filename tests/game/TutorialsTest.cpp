#include <functional>
#include <sstream>

#include "Scripts/Gameplay/Elements/GameElement/BoxElement.h"
#include "Scripts/Gameplay/Elements/GameElement/HoleElement.h"
#include "Scripts/Gameplay/Elements/GameElement/TeleportElement.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Utils/CameraUtils/ZoomIntoPosition.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/sound/AudioSource.h"
#include "tests/support/Levels.h"

namespace {

using namespace engine;
using namespace GamePlay::Elements::GameElement;

/// Long enough for a walker to walk any guide line.
constexpr double kWalk = 3;
/// Long enough for any demonstration to run to its end.
constexpr int kLongestShow = 9;
/// Where the camera looks when it is not zoomed in: the board is centred on the origin.
constexpr Vec2 kBoardMiddle{0};
constexpr float kNear = 0.01f;

/// The places of the live `T`s on the board.
template <class T>
std::vector<Vec2> PlacesOf() {
  std::vector<Vec2> places;
  for (const T* element : Tree().Root().AllInChildren<T>()) {
    if (element->IsLive()) places.push_back(element->Object().Position());
  }
  return places;
}

Camera& MainCamera() { return *Camera::Main(); }
Vec2 CameraPlace() { return MainCamera().Object().Position(); }
float DefaultCameraSize() {
  return MainCamera().Object().Get<Utils::CameraUtils::ZoomIntoPosition>()->DefaultOrthographicSize;
}

/// The effects that are playing in a loop; the music may.
std::vector<std::string> LoopingSounds() {
  std::vector<std::string> looping;
  for (const AudioSource* source : Tree().Root().AllInChildren<AudioSource>()) {
    if (source->IsPlaying() && source->Loops() && source->Clip() &&
        source->Clip()->path.find("/Music/") == std::string::npos) {
      looping.push_back(source->Clip()->path);
    }
  }
  return looping;
}

class Tutorials : public testing_support::Levels {
 protected:
  /// The guide lines on the board, in the order they are taught, in board units.
  static std::vector<std::vector<Vec2>> Guides() {
    std::vector<std::vector<Vec2>> guides;
    for (const LineRenderer* line : Tree().Root().AllInChildren<LineRenderer>()) {
      if (line->Object().name != "Guide") continue;
      auto& guide = guides.emplace_back();
      for (Vec2 point : line->points) guide.push_back(point + line->Object().Position());
    }
    return guides;
  }
  /// The lines of a maze solution that follow its first `strokes` strokes.
  static std::vector<std::string> SolutionAfter(int level, std::size_t strokes) {
    std::istringstream lines(ReadFile(SolutionFile("maze", level)).value());
    std::vector<std::string> rest;
    for (std::string line; std::getline(lines, line);) {
      if (strokes == 0) {
        rest.push_back(line);
      } else if (line.starts_with("draw")) {
        --strokes;
      }
    }
    return rest;
  }
};

TEST_F(Tutorials, FollowingTheGuideLinesExactlyWins) {
  for (int level : {1, 2, 3, 0}) {
    // Zero stands for the first yard.
    level ? StartAtLevel(level) : StartInTheYardAt(1);
    Wait(2);  // Long enough to watch the hand once, and for the camera to come back.
    const auto guides = Guides();
    ASSERT_FALSE(guides.empty()) << "level " << level;
    for (const auto& guide : guides) {
      Draw(guide);
      if (level) Wait(kWalk);
    }
    if (level) {
      for (const std::string& line : SolutionAfter(level, guides.size())) Execute(line);
    }
    EXPECT_TRUE(Won()) << "level " << level;
  }
}

TEST_F(Tutorials, EachDemonstrationLooksAtWhatItIntroduces) {
  struct Shot {
    int level;
    double seconds;
    std::function<std::vector<Vec2>()> subjects;
    Vec2 above{0};
  };
  const std::vector<Shot> shots{{3, 0.1, PlacesOf<BoxElement>},
                                {6, 0.1, PlacesOf<HoleElement>, {0, 0.2f}},
                                {11, 0.5, PlacesOf<TeleportElement>},
                                {11, 5, PlacesOf<TeleportElement>}};
  std::vector<Vec2> seen;
  for (const Shot& shot : shots) {
    StartAtLevel(shot.level);
    Wait(shot.seconds);
    const auto subjects = shot.subjects();
    ASSERT_FALSE(subjects.empty()) << "level " << shot.level;
    const auto looked = std::ranges::find_if(
        subjects, [&](Vec2 subject) { return glm::distance(subject + shot.above, CameraPlace()) < kNear; });
    ASSERT_NE(looked, subjects.end()) << "level " << shot.level << " at " << shot.seconds << " s";
    EXPECT_LT(MainCamera().orthographicSize, DefaultCameraSize());
    seen.push_back(*looked);
  }
  EXPECT_NE(seen[2], seen[3]) << "the teleport's demonstration looks at both of its ends";
}

TEST_F(Tutorials, TheBoxsHandComesAfterTheCloseUpAndGoesWithTheFirstPush) {
  StartAtLevel(3);  // By a tap on a button, which is let go over the board.
  Wait(0.5);
  EXPECT_FALSE(IsShown("Hand")) << "the close-up shows the box alone";
  EXPECT_TRUE(IsShown("Guide"));
  Wait(1.3);
  EXPECT_TRUE(IsShown("Hand"));

  Draw({{0.5f, -2}, {0.5f, 0}});  // Into the box.
  Wait(kWalk);
  EXPECT_FALSE(IsShown("Hand"));
  EXPECT_FALSE(IsShown("Guide"));
  EXPECT_EQ(MainCamera().orthographicSize, DefaultCameraSize());
}

// In the close-up only the walker's head is in view, above the banner, and a finger on it is enough.
TEST_F(Tutorials, ABoxReachedDuringTheCloseUpStillBringsTheCameraBack) {
  StartAtLevel(3);
  Frames(2);
  const Vec2 head = Tree().Root().Find("player")->Position() + Vec2(0, 0.8f);
  Down(MainCamera().WorldToScreen() * head);
  Move(MainCamera().WorldToScreen() * Vec2(0.5f, 0));  // The box.
  Up();
  for (int frame = 0; frame < kWalk * kFramesPerSecond && IsShown("Tutorial_Lv3"); ++frame) Frames(1);
  ASSERT_FALSE(IsShown("Tutorial_Lv3")) << "the push ends the tutorial";
  ASSERT_LT(MainCamera().orthographicSize, DefaultCameraSize()) << "still in the close-up";
  Wait(kWalk);
  EXPECT_EQ(MainCamera().orthographicSize, DefaultCameraSize());
  EXPECT_LT(glm::distance(CameraPlace(), kBoardMiddle), kNear);
}

TEST_F(Tutorials, ADemonstrationCutShortLeavesNoSoundLoopingAndNoZoom) {
  struct Cut {
    int level;
    double seconds;
  };
  // Zoomed in; the dog attacking, with its sound; the camera gliding from one teleport to the other.
  for (const Cut cut : {Cut{3, 0.5}, Cut{6, 0.4}, Cut{11, 3.3}}) {
    for (const char* button : {"InGameScreen/homeBtn", "InGameScreen/replayBtn"}) {
      StartAtLevel(cut.level);
      Wait(cut.seconds);
      ASSERT_LT(MainCamera().orthographicSize, DefaultCameraSize()) << "level " << cut.level;
      if (cut.level == 6) {
        ASSERT_FALSE(LoopingSounds().empty()) << "the dog growls";
      }
      Tap(button);
      Decline(kLongestShow);
      EXPECT_EQ(LoopingSounds(), std::vector<std::string>{}) << "level " << cut.level << ", " << button;
      EXPECT_EQ(MainCamera().orthographicSize, DefaultCameraSize()) << "level " << cut.level << ", " << button;
      EXPECT_LT(glm::distance(CameraPlace(), kBoardMiddle), kNear) << "level " << cut.level << ", " << button;
    }
  }
}

TEST_F(Tutorials, APassedLevelPlaysAgainWithoutItsTutorial) {
  for (int level : {1, 2, 3, 6, 11}) {
    ReturnAt(level + 1);
    Decline(10);
    Tap("HomeScreen/levelBtn");
    Decline(1);
    Tap(fmt::format("LevelScreen/levelBtnList#{}", level - 1));
    Wait(0.1);
    EXPECT_FALSE(IsShown("Hand")) << "level " << level;
    EXPECT_FALSE(IsShown("Guide")) << "level " << level;
    EXPECT_FALSE(IsShown("Demonstrator")) << "level " << level;
    EXPECT_EQ(MainCamera().orthographicSize, DefaultCameraSize()) << "level " << level;
    if (level != 2) continue;
    EXPECT_FALSE(IsShown("arrow_tut")) << "the arrow goes with its tutorial";
    Draw({{-1.5f, -2}, {-1.5f, 0}, {1.5f, 0}, {1.5f, 2}});
    EXPECT_TRUE(Won()) << "nothing stops the walker half-way";
  }
}

TEST_F(Tutorials, TheSecondLevelsArrowStopsTheWalkerOnceAndTheHandComesBack) {
  StartAtLevel(2);
  Decline(2);
  ASSERT_TRUE(IsShown("Hand"));
  Draw({{-1.5f, -2.1f}, {-1.5f, 0}, {1, 0}});
  Wait(3);
  EXPECT_NEAR(Tree().Root().Find("player")->Position().x, -1.5, 0.05);
  EXPECT_FALSE(IsShown("arrow_tut"));
  EXPECT_FALSE(IsShown("Hand"));
  Draw({{0.5f, 2}});
  EXPECT_TRUE(IsShown("Hand"));
}

TEST_F(Tutorials, TheFirstYardsHandsTakeTurnsUntilAMonsterReachesItsDoor) {
  StartInTheYardAt(1);
  const auto shownHands = [] {
    std::vector<Vec2> shown;
    for (const SpriteRenderer* picture : Tree().Root().AllInChildren<SpriteRenderer>()) {
      if (picture->sprite == "Board/hand" && picture->Object().IsShown()) shown.push_back(picture->Object().Position());
    }
    return shown;
  };
  Wait(0.75);
  ASSERT_EQ(shownHands().size(), 1u);
  const float first = shownHands()[0].x;
  Wait(1.5);
  ASSERT_EQ(shownHands().size(), 1u);
  EXPECT_NE(shownHands()[0].x, first) << "the other hand has its turn";

  const auto guides = Guides();
  ASSERT_EQ(guides.size(), 2u);
  Draw({guides[0].front(), {guides[0].front().x, 0}});  // Let go half-way.
  Wait(0.75);
  EXPECT_EQ(shownHands().size(), 1u) << "the hands come back";
  EXPECT_FALSE(IsShown("InGameScreen"));
  Draw(guides[0]);
  Draw(guides[1]);
  Wait(kWalk);
  EXPECT_TRUE(IsShown("InGameScreen")) << "back once a monster has its door";
}

}  // namespace
