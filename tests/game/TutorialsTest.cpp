#include <sstream>

#include "Scripts/Managers/Audio/AudioManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "engine/sound/AudioSource.h"
#include "tests/support/Levels.h"

namespace {

using namespace engine;

/// Long enough for a walker to walk any guide line.
constexpr double kWalk = 3;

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
  /// The lines of a solution that follow its first `strokes` strokes.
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
  for (int level : {1, 2, 3}) {
    StartAtLevel(level);
    Wait(2);  // Long enough to watch the hand once, and for the camera to come back.
    const auto guides = Guides();
    ASSERT_FALSE(guides.empty()) << "level " << level;
    for (const auto& guide : guides) {
      Draw(guide);
      Wait(kWalk);
    }
    for (const std::string& line : SolutionAfter(level, guides.size())) Execute(line);
    EXPECT_TRUE(Won()) << "level " << level;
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

TEST_F(Tutorials, ADemonstrationCutShortLeavesNoSoundAndNoZoom) {
  StartAtLevel(6);
  Wait(0.4);
  const auto growl = Managers::Audio::AudioManager::Instance().GetSFXByName("monster_attack");
  ASSERT_TRUE(growl->IsPlaying());
  ASSERT_EQ(Camera::Main()->orthographicSize, 1.5f);
  Tap("InGameScreen/homeBtn");
  Decline(1);
  EXPECT_FALSE(growl->IsPlaying());
  EXPECT_GT(Camera::Main()->orthographicSize, 3);
}

}  // namespace
