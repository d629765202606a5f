#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "engine/draw/Camera.h"
#include "tests/support/Levels.h"

using namespace engine;

namespace {

using Campaign = testing_support::Levels;

TEST_F(Campaign, ANewPlayerWinsEveryMazeByTouchesAlone) {
  Launch();
  Wait(6.2);
  const auto& rows = CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords();
  const int levels = static_cast<int>(rows.size());
  for (int level = 1; level <= levels; ++level) {
    ASSERT_EQ(Data::UserLocalData::Instance().CurrentLevel, level);
    // A row's solution goes by its number, which runs ahead of its place while levels are missing.
    ASSERT_TRUE(Solve("maze", rows[level - 1].idIndex)) << "level " << rows[level - 1].idIndex;
    Decline(11);
    Tap("WinPopup/nextBtn");
    if (level != 10) continue;
    Wait(7);
    Tap("LevelScreen/levelBtnList#10");
  }
  EXPECT_FALSE(Logged("[error]"));
}

TEST_F(Campaign, EveryParkingLevelIsWonByTouchesAlone) {
  StartAtLevel(3);
  Tap("InGameScreen/homeBtn");
  Decline(2);
  Tap("HomeScreen/newModeBtn");
  for (int level = 1; level <= Data::UserLocalData::Instance().HighestLevelCanUnlockInNewMode; ++level) {
    Decline(2);
    EXPECT_EQ(IsShown("InGameScreen"), level > 1) << "the first level's tutorial hides the buttons";
    ASSERT_TRUE(Solve("parking", level)) << "level " << level;
    Decline(4);
    Tap("WinPopup/nextBtn");
  }
  EXPECT_TRUE(IsShown("HomeScreen"));
  EXPECT_FALSE(Logged("[error]"));
}

TEST_F(Campaign, TheSecondLevelsArrowStopsTheWalkerOnceAndTheHandComesBack) {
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

TEST_F(Campaign, ADemonstrationCutShortLeavesNoSoundAndNoZoom) {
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
