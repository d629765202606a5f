/*
 * Ends levels straight on the win or lose popup, without playing them, and checks what follows:
 * coins, level counters, skins and the next screen. A test sets the counters in the user data, has
 * the level built from them and opens the popup, then taps buttons and waits out the bar and the
 * adverts. The game's singletons carry the state between these steps, so the counters come before
 * the build and the build before the popup.
 */
#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/LevelEntry.h"
#include "platform/AdMobStandIn.h"
#include "tests/support/Game.h"

namespace {

using Data::CacheGameStateData;
using Data::CurrentGameplayMode;

class ResultPopups : public testing_support::Game {
 protected:
  void SetUp() override {
    Launch();
    Wait(15);
    CloseAdvert();
  }

  static Data::UserLocalData& User() { return Data::UserLocalData::Instance(); }
  static std::string Screen() { return Managers::UIManager::Instance().GetCurrentScreenName(); }

  // Taps only if the close button is there, so it does nothing when no advert came up.
  void CloseAdvert() {
    for (const Target& button : Buttons()) {
      if (button.name == "Advert/close") Tap(button.name);
    }
    Wait(0.1);
  }
  // Unlike CloseAdvert, this taps close without looking first, so the button must really lead to
  // an advert.
  void WatchAdvert(const std::string& button) {
    Tap(button);
    Wait(3.5);
    Tap("Advert/close");
    Wait(0.1);
  }
  /// Builds the level of the present counters, and ends it at once on `popup`.
  void EndLevel(const char* popup, CurrentGameplayMode mode = CurrentGameplayMode::ClassicMode) {
    UI::LevelEntry::ChooseMode(mode);
    UI::LevelEntry::BuildLevel();
    Managers::UIManager::Instance().OpenScreen(popup, true);
    Wait(0.2);
    CloseAdvert();
  }
  // A level below the frontier is a replay; equal numbers mean the furthest unlocked level.
  void EndMaze(const char* popup, int level, int frontier) {
    User().CurrentLevel = level;
    User().MaxLevelUnlock = frontier;
    EndLevel(popup);
  }
};

TEST_F(ResultPopups, AWinPaysAtOnceAndTheAdvertMultipliesIt) {
  EndMaze("WinPopup", 3, 3);
  EXPECT_EQ(User().CoinArchived, 50);
  // The advert adds three times the 50 already paid: 50 + 150 = 200, the balance checked at the
  // end.
  EXPECT_EQ(Texts()["WinPopup/rewardCoinTxt"], "+150");
  Tap("WinPopup/nextBtn");
  EXPECT_EQ(Screen(), "WinPopup") << "the bar blocks the buttons while it moves";
  Wait(4);
  EXPECT_EQ(Texts()["WinPopup/progressTxt"], "50%");
  EXPECT_EQ(Texts()["WinPopup/userCoinTxt"], "50");

  WatchAdvert("WinPopup/watchAdsBtn");
  // This tap doesn't send the player home: once the advert has paid, the popup goes on to the game
  // screen.
  Tap("WinPopup/homeBtn");
  Wait(3.7);
  EXPECT_EQ(Texts()["WinPopup/userCoinTxt"], "200");
  Wait(1);
  EXPECT_EQ(Screen(), "InGameScreen");
  EXPECT_EQ(User().CoinArchived, 200);
  EXPECT_EQ(User().TotalCoinEarned, 200);
}

TEST_F(ResultPopups, AWinMovesTheFrontierOnlyFromItsOwnLevel) {
  const int last = static_cast<int>(CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords().size());
  // Level 1 with the frontier at 4 is a replay: play moves to 2 and the frontier stays. The last
  // level has none after it, so both counters stay.
  const struct {
    int level, frontier, nextLevel, nextFrontier;
    const char* screen;
  } cases[] = {
      {2, 2, 3, 3, "InGameScreen"},
      {1, 4, 2, 4, "InGameScreen"},
      {last, last, last, last, "InGameScreen"},
      {10, 10, 11, 11, "LevelScreen"},
  };
  // With both lists empty there is no skin to offer, so the next button works at once and
  // UnlockSkinPopup doesn't come between the win and the next screen.
  CacheGameStateData::Instance().RewardToiletSkinIdList.clear();
  CacheGameStateData::Instance().RewardToiletColorIdList.clear();
  for (const auto& row : cases) {
    SCOPED_TRACE(row.level);
    EndMaze("WinPopup", row.level, row.frontier);
    Tap("WinPopup/nextBtn");
    EXPECT_EQ(User().CurrentLevel, row.nextLevel);
    EXPECT_EQ(User().MaxLevelUnlock, row.nextFrontier);
    EXPECT_EQ(Screen(), row.screen);
  }
}

TEST_F(ResultPopups, ASkipThatFillsTheBarOffersTheSkinBeforeTheNextLevel) {
  EndMaze("LosePopup", 6, 6);
  // Five of the six levels to the reward are done, 5/6 = 83%; the skip counts as the sixth and
  // fills the bar.
  EXPECT_EQ(Texts()["LosePopup/progressTxt"], "83%");
  const Config::ShopItem reward = *CacheGameStateData::Instance().NextRewardItem;
  WatchAdvert("LosePopup/skipBtn");
  Wait(3);
  ASSERT_EQ(Screen(), "UnlockSkinPopup");
  WatchAdvert("UnlockSkinPopup/claimBtn");
  EXPECT_EQ(Data::Skins::Current(reward.LimitedRewardType), reward.ItemId);
  EXPECT_TRUE(Data::Skins::IsOwned(reward.LimitedRewardType, reward.ItemId));
  Wait(0.6);
  EXPECT_TRUE(Managers::UIManager::Instance().GetScreen("InGameScreen").IsShown());
  EXPECT_EQ(User().CurrentLevel, 7);
}

TEST_F(ResultPopups, ABarThatHasAlreadyReachedItsRewardFillsAndThenFreesTheButtons) {
  EndMaze("WinPopup", 6, 6);
  Wait(2);
  ASSERT_EQ(Screen(), "UnlockSkinPopup");
  Tap("UnlockSkinPopup/noThanksBtn");
  // A replayed level won before any level is built: the reward is still the one of level 6, no levels away.
  User().CurrentLevel = 3;
  // Opened directly, since EndMaze would build level 3 and choose the reward anew.
  Managers::UIManager::Instance().OpenScreen("WinPopup", true);
  Wait(0.2);
  CloseAdvert();
  Wait(2);
  EXPECT_EQ(Texts()["WinPopup/progressTxt"], "100%");
  ASSERT_EQ(Screen(), "UnlockSkinPopup");
  Tap("UnlockSkinPopup/noThanksBtn");
  Wait(0.1);
  Tap("WinPopup/nextBtn");
  EXPECT_EQ(Screen(), "InGameScreen");
}

TEST_F(ResultPopups, TheUnlockSkinPopupGrantsTheSkinItShowedHoweverLateTheRewardComes) {
  EndMaze("WinPopup", 6, 6);
  Wait(2);
  ASSERT_EQ(Screen(), "UnlockSkinPopup");
  // Copied now, as the level built below puts another item in NextRewardItem.
  const Config::ShopItem shown = *CacheGameStateData::Instance().NextRewardItem;
  Tap("UnlockSkinPopup/claimBtn");
  Wait(1);
  // Play moves on before the advert pays: the popup goes, the next level chooses the next reward, and the shop opens
  // over that level.
  auto& screens = Managers::UIManager::Instance();
  screens.CloseCurrentScreen();
  UI::LevelEntry::BuildLevel();
  screens.OpenScreen("InGameScreen", true);
  screens.OpenScreen("ShopScreen", false);
  const Config::ShopItem next = *CacheGameStateData::Instance().NextRewardItem;
  // Were both rewards the same, the ownership checks below couldn't tell which one was granted.
  ASSERT_NE(next.unlockItemAtLevel, shown.unlockItemAtLevel);
  Wait(3);
  Tap("Advert/close");
  Wait(0.1);
  EXPECT_TRUE(Data::Skins::IsOwned(shown.LimitedRewardType, shown.ItemId));
  EXPECT_EQ(Data::Skins::Current(shown.LimitedRewardType), shown.ItemId);
  EXPECT_FALSE(Data::Skins::IsOwned(next.LimitedRewardType, next.ItemId));
  EXPECT_EQ(Screen(), "ShopScreen");
}

TEST_F(ResultPopups, ARewardReportedThriceIsPaidOnce) {
  // Paid for each report, the win would bring 50 + 3 * 150 = 500 coins instead of 200.
  engine::App().Service<platform::AdMobStandIn>().rewardsPerAdvert = 3;
  EndMaze("WinPopup", 2, 2);
  Wait(2);
  WatchAdvert("WinPopup/watchAdsBtn");
  Wait(6);
  EXPECT_EQ(User().CoinArchived, 200);
  EXPECT_EQ(User().TotalCoinEarned, 200);
  EXPECT_EQ(Screen(), "InGameScreen");

  CacheGameStateData::Instance().RewardToiletSkinIdList.clear();
  CacheGameStateData::Instance().RewardToiletColorIdList.clear();
  EndMaze("LosePopup", 3, 3);
  WatchAdvert("LosePopup/skipBtn");
  Wait(1);
  EXPECT_EQ(User().CurrentLevel, 4);
  EXPECT_EQ(User().MaxLevelUnlock, 4);
  EXPECT_EQ(Screen(), "InGameScreen");
}

TEST_F(ResultPopups, SkippingTheLastNewModeLevelEndsAtHome) {
  // No level beyond 20 is left to unlock, so the skip leaves the counter alone.
  User().MaxLevelUnlockInNewMode = 20;
  EndLevel("LosePopup", CurrentGameplayMode::NewMode);
  WatchAdvert("LosePopup/skipBtn");
  Wait(1);
  EXPECT_TRUE(Managers::UIManager::Instance().GetScreen("HomeScreen").IsShown());
  EXPECT_EQ(User().MaxLevelUnlockInNewMode, 20);
}

}  // namespace
