#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/Data/UserLocalData.h"
#include "tests/support/Levels.h"

using namespace engine;

namespace {

using Campaign = testing_support::Levels;

TEST_F(Campaign, ANewPlayerWinsTheWholeCampaignByTouchesAlone) {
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

  // After the last maze level, the next button plays it again.
  Decline(2);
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

}  // namespace
