/*
 * Plays the whole game through its buttons and drawn lines and checks which screens, texts, saved
 * values and reports come of it. A test first writes the saved record and starts the game, then
 * taps and waits in game time, and at the end reads the state back through driver commands, the
 * managers or the files that the game wrote. The fixture swaps the shipped maze levels for a plain
 * table in which one straight stroke ends an ordinary level, so the tests depend on the flow
 * between screens and not on puzzles. The record, the analytics file and the clock outlive a
 * restart within a test, which is how the effects of a second run or a later day are seen.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/Creative/LevelCheatBtn.h"
#include "Scripts/Utils/CountDownTimer.h"
#include "app/Installation.h"
#include "engine/resources/Json.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/sound/AudioSource.h"
#include "engine/store/Files.h"
#include "platform/store/RecordedStorePage.h"
#include "scenes/screens/Kit.h"
#include "tests/support/Game.h"

namespace {

using engine::Json;
using Names = std::vector<std::string>;

// The expected numbers of several tests follow from this count: the last level that can be stepped
// to, the look of button 41, and the three tiles of the level list.
constexpr int kLevelCount = 40;
constexpr int kBonusLevel = 8;
constexpr int kDogLevel = 12;

/// Forty corridors with the home straight ahead; the bonus level has a coin there instead, and a dog waits in the
/// middle of another.
std::string MazeTable() {
  std::string cells;
  // The 25 tiles go row by row from (-2, -2) to (2, 2): i = 7 gives x = 7 % 5 - 2 = 0 and y = 7 /
  // 5 - 2 = -1. The comma goes before every tile but the first, since JSON allows none at the end.
  for (int i = 0; i < 25; ++i) {
    cells += fmt::format(R"({}{{""xPos"":{},""yPos"":{}}})", i ? "," : "", i % 5 - 2, i / 5 - 2);
  }
  std::string table = "Id,LevelSize,TileData,ElementData,Bonus\n";
  for (int level = 1; level <= kLevelCount; ++level) {
    const bool bonus = level == kBonusLevel;
    // Two layers of escaping meet here: doubled braces become single ones in fmt, while doubled
    // quotes stay doubled, as a quoted CSV field needs. The piece for the dog is an argument and
    // not part of the format, so its braces are single.
    table += fmt::format(R"({},"5,5","[{}]","[{{""elementID"":""player"",""yPos"":-2}},{})"
                         R"({{""elementID"":""{}"",""yPos"":2}}]",{})"
                         "\n",
                         level, cells, level == kDogLevel ? R"({""elementID"":""hole"",""yPos"":0},)" : "",
                         bonus ? "Coin" : "home", bonus ? "TRUE" : "FALSE");
  }
  return table;
}

class Screens : public testing_support::Game {
 protected:
  // The table has to be in place before the game starts, so it is written here and each test
  // launches for itself.
  void SetUp() override { assets.Write("CSVData/MazeGameplayLevel.csv", MazeTable()); }

  /// A returning player, who unless `record` says otherwise gets neither of the skin offers.
  void ReturnAt(int level, Json record = Json::object()) {
    // The level is assigned and so always wins, while emplace adds a key only if it is absent. A
    // test that passes its own skin list, or null for the time of the offer, therefore keeps it.
    record["MaxLevelUnlock"] = record["CurrentLevel"] = level;
    record.emplace("FirstTimeInTheDayOpenLimitedPopupDay", "2026-01-01 01:00:00");
    record.emplace("OwnedLineColorIdList", Json{0, 1, 2, 3, 4, 5, 6, 7, 8});
    record.emplace("OwnedToiletSkinIdList", Json{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    // The running game is let go before its record is replaced, so that it cannot go on working
    // with the old one beside the new file.
    run.reset();
    // The record is dumped twice because the store keeps it as a string of JSON inside its own
    // JSON.
    data.Write("prefs.json", Json{{"LD-UserLocalData", record.dump()}}.dump());
    Restart();
  }
  void Restart() {
    // Nine seconds outlast the loading screen and close the advert that may follow it, so a test
    // goes on from the first screen that the player can use.
    Launch();
    Pass(9);
  }
  /// Waits, closing every full-screen advert that comes up.
  void Pass(double seconds) {
    // The look for an advert comes before each half second of waiting, so Pass(9) looks 18 times.
    // An advert that comes up during the last half second is still open on return.
    for (; seconds > 0; seconds -= 0.5) {
      if (CanTap("Advert/close")) Tap("Advert/close");
      Wait(0.5);
    }
  }
  void Press(const std::string& button) {
    Tap(button);
    Pass(1);
  }
  void WinLevel() {
    // The stroke runs from the player at the bottom to the home at the top. In the level with the
    // dog the same stroke loses, so callers use this for a defeat too.
    Draw({{0, -2}, {0, 2}});
    // Waits for a popup to join or replace the level, for 20 rounds at most. Running out of rounds
    // is no failure here; the caller's next check has to notice it.
    for (int i = 0; i < 20 && Shown() == Names{"InGameScreen"}; ++i) Pass(1);
    Pass(1);
  }
  /// Watches the rewarded advert that the button asks for to its end.
  void SeeAdvert(const std::string& button) {
    // A plain tap is needed, because Press would go on to close the advert within its second of
    // waiting, before the reward is earned. Four seconds are enough to see it to its end.
    Tap(button);
    Wait(4);
    Tap("Advert/close");
    Pass(1);
  }
  /// Says no to the two-skin offer if it came up.
  void NoOffer() {
    // Whether the offer comes up depends on the skins still to be had, so its absence is accepted.
    if (CanTap("OfferNormalSkinPopup/loseItBtn")) Press("OfferNormalSkinPopup/loseItBtn");
  }
  /// Plays a shipped level's solution, and waits for its popup.
  void Solve(const char* mode, int level) {
    const auto file = fmt::format("{}/../tests/solutions/{}-{:02}.txt", app::ShippedAssets(), mode, level);
    std::istringstream lines(engine::ReadFile(file).value());
    // Each line of the file is a driver command, run in order. A missing file throws at value()
    // above, so a level without a solution cannot pass as played.
    for (std::string line; std::getline(lines, line);) Execute(line);
    for (int i = 0; i < 20 && Look()["state"] == "OnPlay"; ++i) Pass(1);
    Pass(3);
  }
  /// The skin that the baby wears on the board.
  static std::string BabyOnTheBoard() {
    // A board without a home, such as the bonus level, gives an empty name, which matches no skin
    // number.
    const engine::SceneObject* home = engine::Tree().Root().Find("home");
    return home ? std::string(home->AllInChildren<engine::SkeletonView>().at(0)->Skin()) : "";
  }
  /// The game's own analytics events so far, a line each with its parameter.
  Names Events() const {
    Names events;
    std::istringstream lines(data.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      const Json event = engine::ParseJson(line);
      const auto name = event["event"].get<std::string>();
      // Advert events and CHECK_REV are left out, so that a test can compare the rest as one exact
      // list in order.
      if (name.starts_with("ad") || name == "CHECK_REV") continue;
      // How long a level took depends on the frames, not on the game.
      if (event["params"].contains("timeplayed")) {
        events.push_back(name + " timeplayed");
      } else {
        events.push_back(event["params"].empty() ? name : name + " " + event["params"].dump());
      }
    }
    return events;
  }

  Json Look() { return engine::ParseJson(Execute("look")); }
  // Every call asks the running game again, so two calls in one test can differ once time has
  // passed between them.
  Names Shown() { return Look()["shown"].get<Names>(); }
  std::string TextOf(const std::string& name) { return Texts()[name]; }
  bool CanTap(const std::string& button) { return std::ranges::count(Buttons(), button, &Target::name) > 0; }
  static bool IsShown(const char* screen, const char* object) {
    return Managers::UIManager::Instance().GetScreen(screen).Find(object)->IsShown();
  }
  static Data::UserLocalData& User() { return Data::UserLocalData::Instance(); }
  int Reported(const std::string& text) const {
    const std::string events = data.Read("analytics.jsonl");
    int count = 0;
    // The search runs over the raw text of the file, so the text given must match its quotes and
    // punctuation. Asking for an event name together with its first parameter counts one line of
    // an event that is reported once per parameter.
    for (auto at = events.find(text); at != std::string::npos; at = events.find(text, at + 1)) ++count;
    return count;
  }
  /// The names of the pictures that are shown on a level's button.
  static Names LookOfLevel(int level) {
    const auto* list = Managers::UIManager::Instance().GetScreen("LevelScreen").Find("levelContainer");
    Names looks;
    // Levels count from 1 and buttons from 0. The button is looked up across all tiles of the
    // list, and at() throws if the list has not been built that far.
    for (const auto& child : list->AllInChildren<engine::Button>().at(level - 1)->Object().Children()) {
      if (child->IsShown()) looks.push_back(child->name);
    }
    return looks;
  }
};

TEST_F(Screens, AFirstRunLoadsForSixSecondsWithNoAdvertAndLandsInLevelOne) {
  Launch();
  Wait(3);
  EXPECT_EQ(Look()["screen"], "LoadingScreen");
  EXPECT_EQ(TextOf("LoadingScreen/percentTxt"), "75%");
  // The two waits add up to 5.8 seconds, just short of the end of loading, and the half second
  // below goes just past it.
  Wait(2.8);
  EXPECT_EQ(Shown(), Names{"LoadingScreen"});
  EXPECT_TRUE(Look()["advert"].is_null());
  Wait(0.5);
  EXPECT_EQ(Shown(), Names{"InGameScreen"});
  EXPECT_EQ(TextOf("InGameScreen/levelTxt"), "Level   1");
  EXPECT_FALSE(CanTap("InGameScreen/shopBtn"));

  WinLevel();
  Pass(2);
  Press("WinPopup/nextBtn");
  Pass(3);
  EXPECT_EQ(TextOf("InGameScreen/levelTxt"), "Level   2");

  // The second start finds the saved progress, so it shows an advert and leads to the home screen
  // instead of straight into a level.
  Launch();
  Wait(5);
  EXPECT_EQ(Look()["advert"], "Aoa");
  Pass(4);
  EXPECT_EQ(Shown(), Names{"HomeScreen"});
  EXPECT_EQ(TextOf("HomeScreen/levelTxt"), "Level 2");
}

TEST_F(Screens, AFirstRunReportsItsLevelsInOrder) {
  Launch();
  Pass(7);
  WinLevel();
  Pass(2);
  Press("WinPopup/nextBtn");
  // An event with several parameters stands as one entry for each of them. The order matters too:
  // the results of level 1 are reported after the tap on the next button and before the start of
  // level 2.
  const Names expected = {
      R"(level_start {"level":"1"})",
      R"(level_start {"current_gold":"0"})",
      "open_app",
      R"(Popupwin_btn_next_tap {"level_id":2})",
      R"(level_complete {"level":"1"})",
      "level_complete timeplayed",
      R"(level_complete {"first_win_rate":"1"})",
      R"(level_complete {"total_coin_earned":"50"})",
      R"(earn_virtual_currency {"virtual_currency_name":"coin"})",
      R"(earn_virtual_currency {"value":50})",
      R"(earn_virtual_currency {"source":"normal_earn_in_win_popup"})",
      R"(level_start {"level":"2"})",
      R"(level_start {"current_gold":"50"})",
  };
  EXPECT_EQ(Events(), expected);

  Restart();
  const Names events = Events();
  // The file is added to by each run, so the 13 entries of the first run are skipped. What the
  // second start reports first are the counts of the run before it: two levels of the main mode,
  // none of the other.
  EXPECT_EQ(Names(events.begin() + static_cast<long>(expected.size()), events.end()),
            (Names{R"(Levelplay_per_session {"stage_count":2})", R"(mode1_Levelplay_per_session {"stage_count":0})",
                   "open_app"}));
}

TEST_F(Screens, EachStartSchedulesThirtyRemindersFromItsOwnTime) {
  for (const char* day : {"2026-01-01", "2026-01-05"}) {
    startClock = *engine::DateTime::Parse(fmt::format("{} 12:00:00", day));
    Restart();
    const Json reminders = engine::ParseJson(data.Read("notifications.json"));
    // The second start is four days after the first and must replace the earlier reminders: thirty
    // are left, not sixty.
    ASSERT_EQ(reminders.size(), 30u);
    const auto first = *engine::DateTime::Parse(reminders.front()["fireTime"].get<std::string>());
    const auto last = *engine::DateTime::Parse(reminders.back()["fireTime"].get<std::string>());
    // The first reminder is a day after the start, with ten seconds of room for the time that
    // starting takes. The thirtieth comes 29 whole days after the first, where no such room is
    // needed.
    EXPECT_NEAR(first - startClock, 24 * 3600, 10) << day;
    EXPECT_NEAR(last - first, 29 * 24 * 3600, 1) << day;
  }
}

TEST_F(Screens, ALostLevelIsReplayedAndThenSkippedForAnAdvert) {
  ReturnAt(kDogLevel);
  Press("HomeScreen/playBtn");
  NoOffer();
  // The dog ends both rounds in defeat. After the first the same level is played again, and after
  // the second the advert leads on to the next.
  for (const char* next : {"LosePopup/replayBtn", "LosePopup/skipBtn"}) {
    WinLevel();
    ASSERT_EQ(Shown(), Names{"LosePopup"});
    EXPECT_EQ(Look()["state"], "Lose");
    // One side is made a std::string so that the texts are compared and not the addresses.
    next == std::string("LosePopup/skipBtn") ? SeeAdvert(next) : Press(next);
    Pass(3);
    EXPECT_EQ(Shown(), Names{"InGameScreen"});
  }
  EXPECT_EQ(TextOf("InGameScreen/levelTxt"), fmt::format("Level   {}", kDogLevel + 1));
  EXPECT_EQ(User().MaxLevelUnlock, kDogLevel + 1);
  EXPECT_EQ(Reported(R"("level_fail","params":{"level")"), 2);
}

TEST_F(Screens, AWinsCoinsAreMultipliedAndTheBarsSkinIsWornOnTheNextBoard) {
  // Owning only skin 0 leaves others to be won, without which there would be no skin to claim
  // after the second win.
  ReturnAt(5, {{"OwnedToiletSkinIdList", {0}}});
  Press("HomeScreen/playBtn");
  NoOffer();
  WinLevel();
  Pass(2);
  EXPECT_EQ(User().CoinArchived, 50);
  SeeAdvert("WinPopup/watchAdsBtn");
  Pass(6);
  // The win had already paid 50 coins, so the advert adds 150 to make 200 in all. The total earned
  // grows by the same amount, as nothing has been spent.
  EXPECT_EQ(User().CoinArchived, 200);
  EXPECT_EQ(User().TotalCoinEarned, 200);
  ASSERT_EQ(Shown(), Names{"InGameScreen"});

  WinLevel();
  Press("RateUsPopup/notNowBtn");
  Pass(2);
  ASSERT_EQ(Look()["screen"], "UnlockSkinPopup");
  // The number is read before the claim, so that it names the skin on show at that moment.
  const int reward = Data::CacheGameStateData::Instance().NextRewardItem->ItemId;
  SeeAdvert("UnlockSkinPopup/claimBtn");
  EXPECT_EQ(User().CurrentUsingToiletSkinId, reward);
  EXPECT_TRUE(IsShown("WinPopup", "babyTickImg"));
  Press("WinPopup/nextBtn");
  Pass(1);
  EXPECT_EQ(BabyOnTheBoard(), std::to_string(reward));
}

TEST_F(Screens, TheDaysSkinIsOnOfferForEightHoursAndAnotherComesTheNextDay) {
  // With null for its time the record says that no offer has been made yet, so the start opens
  // one.
  ReturnAt(7, {{"OwnedToiletSkinIdList", {0}}, {"FirstTimeInTheDayOpenLimitedPopupDay", nullptr}});
  ASSERT_EQ(Look()["screen"], "LimitedSkinPopup");
  const int offered = User().CurrentLimitedSkinId;
  Press("LimitedSkinPopup/loseItBtn");
  // Four of the eight hours go by. Only the tens of seconds are compared, as the waits around this
  // take a few seconds themselves.
  Execute("clock 14400");
  Pass(1);
  EXPECT_TRUE(TextOf("HomeScreen/timeLeftTxt").starts_with("03:59:5"));
  Press("HomeScreen/limitedSkinBtn");
  SeeAdvert("LimitedSkinPopup/claimBtn");
  EXPECT_EQ(User().CurrentUsingToiletSkinId, offered);
  EXPECT_FALSE(IsShown("HomeScreen", "limitedSkinObj"));

  // Nine hours are past the end of the offer but on the same date; the three more below cross
  // midnight. Each start takes its time from startClock, so the clock command above does not carry
  // over.
  startClock = startClock.AddSeconds(9 * 3600);
  Restart();
  EXPECT_EQ(Shown(), Names{"HomeScreen"}) << "no second offer on the same day";

  startClock = startClock.AddSeconds(3 * 3600);
  Restart();
  EXPECT_EQ(Look()["screen"], "LimitedSkinPopup");
  EXPECT_NE(User().CurrentLimitedSkinId, offered);
  EXPECT_FALSE(User().HasCollectLimitedSkin);
}

TEST_F(Screens, TheTwoSkinOfferGivesTheChosenSkinToTheRebuiltLevel) {
  // Every house is owned, so the offer is of two babies.
  ReturnAt(5, {{"OwnedToiletSkinIdList", {0}}});
  Press("HomeScreen/playBtn");
  ASSERT_EQ(Look()["screen"], "OfferNormalSkinPopup");
  Tap("OfferNormalSkinPopup/skin2Btn");
  Wait(4);
  Tap("Advert/close");
  // Too short for the popup to be gone after its advert, so the second skin's button can still be
  // tapped. Press would wait that moment away and the case would not be tried.
  Wait(0.2);
  Tap("OfferNormalSkinPopup/skin1Btn");
  EXPECT_TRUE(Look()["advert"].is_null()) << "one skin of the two";
  Pass(1);
  EXPECT_EQ(Shown(), Names{"InGameScreen"});
  ASSERT_EQ(User().OwnedToiletSkinIdList.size(), 2u);
  EXPECT_EQ(User().CurrentUsingToiletSkinId, User().OwnedToiletSkinIdList.back());
  EXPECT_EQ(BabyOnTheBoard(), std::to_string(User().CurrentUsingToiletSkinId));
  EXPECT_EQ(Reported("offerpopup_btn_watchads_tap"), 1);
}

TEST_F(Screens, CoinsStopAtTheLargestBalanceThatTheRecordHolds) {
  constexpr int kMost = std::numeric_limits<std::int32_t>::max();
  // With 60 coins of room the win's 50 fit and leave 10. The advert's coins exceed that, so both
  // balances must stop at the limit instead of wrapping to a negative number.
  ReturnAt(7, {{"CoinArchived", kMost - 60}, {"TotalCoinEarned", kMost - 60}});
  Press("HomeScreen/playBtn");
  WinLevel();
  EXPECT_EQ(User().CoinArchived, kMost - 10);
  Pass(2);
  SeeAdvert("WinPopup/watchAdsBtn");
  Pass(6);
  EXPECT_EQ(User().CoinArchived, kMost);
  EXPECT_EQ(User().TotalCoinEarned, kMost);
  Press("InGameScreen/homeBtn");
  EXPECT_EQ(TextOf("HomeScreen/coinTxt"), std::to_string(kMost));
}

TEST_F(Screens, TwoAdvertsInTwoRunsUnlockAShopSkinThatTheBoardThenShows) {
  ReturnAt(7, {{"OwnedToiletSkinIdList", {0}}});
  Press("HomeScreen/shopBtn");
  // The number after # counts from 0, and here it is also the skin's number: the second button
  // belongs to skin 1. One advert of the two needed is kept in the record across the restart.
  SeeAdvert("ShopScreen/notOnwedBtn#1");
  EXPECT_EQ(TextOf("ShopScreen/watchedAdsOfItemTxt#1"), "1/2");

  Restart();
  Press("HomeScreen/shopBtn");
  EXPECT_EQ(TextOf("ShopScreen/watchedAdsOfItemTxt#1"), "1/2");
  SeeAdvert("ShopScreen/notOnwedBtn#1");
  EXPECT_EQ(User().OwnedToiletSkinIdList, (std::vector<int>{0, 1}));
  Press("ShopScreen/backBtn");
  Press("HomeScreen/playBtn");
  NoOffer();
  EXPECT_EQ(BabyOnTheBoard(), "1");
}

TEST_F(Screens, TheNewModeGoesBackToItsFirstLevelAfterItsLastWhenLeftForHome) {
  // Level 20 is the last of this mode. Leaving by the next button keeps the player on it, while
  // leaving by the home button begins a new round.
  ReturnAt(9, {{"MaxLevelUnlockInNewMode", 20}});
  Press("HomeScreen/newModeBtn");
  NoOffer();
  EXPECT_EQ(TextOf("InGameScreen/levelTxt"), "Level   20");
  Solve("parking", 20);
  Press("WinPopup/nextBtn");
  EXPECT_EQ(Shown(), Names{"HomeScreen"});
  EXPECT_EQ(User().MaxLevelUnlockInNewMode, 20);

  Press("HomeScreen/newModeBtn");
  Solve("parking", 20);
  Press("WinPopup/homeBtn");
  EXPECT_EQ(TextOf("HomeScreen/newModeLevelTxt"), "Level 21");
  Press("HomeScreen/newModeBtn");
  // The number shown counts on over the rounds: one finished round of 20 levels plus level 1 gives
  // 21, although the record holds level 1 and a loop count of 1.
  EXPECT_EQ(TextOf("InGameScreen/levelTxt"), "Level   21");
  EXPECT_EQ(User().MaxLevelUnlockInNewMode, 1);
  EXPECT_EQ(User().LevelLoopCountInNewMode, 1);
}

TEST_F(Screens, LevelSelectMarksEachLevelOneWayAndStartsAnOpenOneOnce) {
  ReturnAt(5);
  Press("HomeScreen/levelBtn");
  EXPECT_EQ(LookOfLevel(6), Names{"reward"});
  EXPECT_EQ(LookOfLevel(kBonusLevel), Names{"bonus_locked"});
  Press("LevelScreen/backBtn");

  // The progress is changed in the running game, so the list must take its looks afresh each time
  // it opens.
  User().MaxLevelUnlock = 10;
  Press("HomeScreen/levelBtn");
  // The last entry is a button beyond the forty levels: the tiles have room for more, and the
  // spare ones must show no picture at all.
  const std::pair<int, Names> looks[] = {{6, {"open"}},    {kBonusLevel, {"bonus_passed"}},
                                         {10, {"open"}},   {11, {"locked"}},
                                         {36, {"reward"}}, {40, {"locked"}},
                                         {41, {}}};
  for (const auto& [level, look] : looks) EXPECT_EQ(LookOfLevel(level), look) << level;
  // Neither a bonus level already passed nor a locked level may start, so the list has to stay
  // open after both taps.
  for (int closed : {kBonusLevel, 11}) Press(fmt::format("LevelScreen/levelBtnList#{}", closed - 1));
  EXPECT_EQ(Shown(), Names{"LevelScreen"});

  Press("LevelScreen/levelBtnList#3");
  EXPECT_EQ(TextOf("InGameScreen/levelTxt"), "Level   4");
  EXPECT_EQ(Reported(R"("level_start","params":{"level")"), 1);
}

TEST_F(Screens, AfterLevelTenTheListGlidesToItsTopAndPointsAtLevelEleven) {
  ReturnAt(10);
  Press("HomeScreen/playBtn");
  WinLevel();
  Pass(2);
  Tap("WinPopup/nextBtn");
  // Short steps catch the screen soon after it opens, while the list is still away from its top.
  // Longer ones could miss the glide and fail the check that level 1 is out of reach.
  for (int i = 0; i < 20 && Look()["screen"] != "LevelScreen"; ++i) Pass(0.5);
  EXPECT_FALSE(CanTap("LevelScreen/levelBtnList#0"));
  EXPECT_FALSE(IsShown("LevelScreen", "arrowForTut10"));
  Wait(6);
  // Button 0 is level 1 and button 10 is level 11, so both the top of the list and the level
  // pointed at are in view.
  EXPECT_TRUE(CanTap("LevelScreen/levelBtnList#0"));
  EXPECT_TRUE(CanTap("LevelScreen/levelBtnList#10"));
  EXPECT_TRUE(IsShown("LevelScreen", "arrowForTut10"));

  // The arrow belongs to that one arrival; a later visit opens at the top without it.
  Press("LevelScreen/backBtn");
  Press("HomeScreen/levelBtn");
  EXPECT_TRUE(CanTap("LevelScreen/levelBtnList#0"));
  EXPECT_FALSE(IsShown("LevelScreen", "arrowForTut10"));
}

TEST_F(Screens, ABonusLevelHasOneClockHoweverOftenItIsReplayedAndIsWonWhenThatRunsOut) {
  ReturnAt(kBonusLevel);
  Press("HomeScreen/playBtn");
  Press("InGameScreen/replayBtn");
  // The waits below count from this second replay. A clock left over from an earlier start would
  // run ahead of the new one and show in the texts.
  Tap("InGameScreen/replayBtn");
  Wait(2.3);
  EXPECT_TRUE(IsShown("InGameScreen", "bonusNotiTransition"));
  EXPECT_EQ(TextOf("InGameScreen/countDownTxt"), "00:30");
  // That makes 13 seconds. The clock waits for the notice first, so about 10 of its 30 seconds are
  // gone and it reads 19, not 17.
  Wait(10.7);
  EXPECT_FALSE(IsShown("InGameScreen", "bonusNotiTransition"));
  EXPECT_EQ(TextOf("InGameScreen/countDownTxt"), "00:19");
  // At 32.2 seconds the text is already at zero but less than a second is still left, so the level
  // is not over. The 0.9 seconds below bring the end.
  Wait(19.2);
  EXPECT_EQ(TextOf("InGameScreen/countDownTxt"), "00:00");
  EXPECT_EQ(Look()["state"], "OnPlay");
  Wait(0.9);
  EXPECT_EQ(Look()["state"], "Win");

  // The level is already won, so a tap on the home button must not take the player away from the
  // popup.
  Tap("InGameScreen/homeBtn");
  Pass(2);
  EXPECT_EQ(Shown(), Names{"WinPopup"});
}

TEST_F(Screens, SkippingNeedsTheWholeAdvert) {
  ReturnAt(4);
  Press("HomeScreen/playBtn");
  // One second of the advert leaves the level in play, and four seconds win it. The same level
  // serves both rounds, as the first changes nothing.
  for (const auto& [seconds, state] : {std::pair{1, "OnPlay"}, {4, "Win"}}) {
    Tap("InGameScreen/skipBtn");
    Wait(seconds);
    Tap("Advert/close");
    Wait(2);
    EXPECT_EQ(Look()["state"], state);
  }
}

TEST_F(Screens, OnlyAGoodRatingGivenOnlineOpensTheStore) {
  assets.Write("MiscParam.json", R"({"levelFireRatePopup":7})");
  assets.Write("StoreListing.json", R"({"detailsAddress":"shop:","packageIdentifier":"game"})");
  const struct {
    std::string step;
    std::string button;
    Names opened;
    // Most cases end with the win popup alone, so only the offline one names its screens.
    Names shown{"WinPopup"};
  } cases[] = {
      {"wait 0", "rateBtn", {"shop:game"}},
      {"wait 0", "notNowBtn", {}},
      {"tap RateUsPopup/starListBtn#2", "rateBtn", {}},
      {"offline", "rateBtn", {}, {"WinPopup", "InternetConnectionPopup"}},
  };
  for (const auto& [step, button, opened, shown] : cases) {
    SCOPED_TRACE(step + ", " + button);
    ReturnAt(7);
    Press("HomeScreen/playBtn");
    WinLevel();
    EXPECT_EQ(Look()["screen"], "InGameScreen");
    EXPECT_EQ(Execute(step), R"({"ok":true})");
    Press("RateUsPopup/" + button);
    // The list of opened pages is that of the present game, so what an earlier case opened does
    // not count in a later one.
    EXPECT_EQ(dynamic_cast<platform::RecordedStorePage&>(engine::App().Service<platform::StorePage>()).opened, opened);
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(Screens, SettingsMuteAtOnceAndSurviveARestart) {
  ReturnAt(4);
  Press("HomeScreen/settingBtn");
  EXPECT_FALSE(CanTap("HomeScreen/playBtn"));
  // Music is pressed twice and ends up on again; sound and vibration are pressed once and end up
  // off. The checks after the restart expect just that.
  for (const std::string name : {"music", "sound", "vibr", "music"}) Press("SettingPopup/" + name + "Btn");
  EXPECT_TRUE(Managers::Audio::AudioManager::Instance().GetSFXByName("Cool_UI_Button")->IsMuted());
  Press("SettingPopup/closeBtn");
  EXPECT_EQ(Look()["screen"], "HomeScreen");

  Restart();
  Press("HomeScreen/settingBtn");
  EXPECT_FALSE(IsShown("SettingPopup", "musicNopeImg"));
  EXPECT_TRUE(IsShown("SettingPopup", "soundNopeImg"));
  EXPECT_TRUE(IsShown("SettingPopup", "vibrNopeImg"));
}

TEST_F(Screens, TheNoInternetPopupStaysUntilTheDeviceIsOnlineAndLeavesTheLevelPlayable) {
  ReturnAt(7);
  Execute("offline");
  Press("HomeScreen/playBtn");
  // The device is still offline, so trying again must leave the popup open over the level.
  Press("InternetConnectionPopup/reloadBtn");
  EXPECT_EQ(Shown(), (Names{"InGameScreen", "InternetConnectionPopup"}));
  Execute("online");
  Press("InternetConnectionPopup/reloadBtn");
  WinLevel();
  EXPECT_EQ(Shown(), Names{"WinPopup"});
}

TEST_F(Screens, TheLockedNewModeIsUnlockedThroughItsPopupAndThenStartsDirectly) {
  ReturnAt(4, {{"IsUnlockNewMode", false}, {"MaxLevelUnlockInNewMode", 2}, {"LevelLoopCountInNewMode", 1}});
  Press("NewModePopup/noBtn");
  EXPECT_TRUE(IsShown("HomeScreen", "lockObj"));
  Press("HomeScreen/newModeBtn");
  Press("NewModePopup/directToNewModeBtn");
  EXPECT_EQ(Shown(), Names{"InGameScreen"});
  // One finished round of 20 plus level 2 makes 22, the same sum as on the home screen.
  EXPECT_EQ(TextOf("InGameScreen/levelTxt"), "Level   22");

  Press("InGameScreen/homeBtn");
  EXPECT_EQ(TextOf("HomeScreen/newModeLevelTxt"), "Level 22");
  Press("HomeScreen/newModeBtn");
  EXPECT_EQ(Shown(), Names{"InGameScreen"});
  // The button was tapped twice from the home screen, but the first tap only led to the popup, so
  // just the second one is reported.
  EXPECT_EQ(Reported("Home_btn_mode1_tap"), 1);
}

TEST_F(Screens, ReplacingAnOverlayAlsoHidesTheScreenUnderIt) {
  ReturnAt(7, {{"IsUnlockNewMode", false},
               {"OwnedToiletSkinIdList", {0}},
               {"MaxLevelUnlockInNewMode", 2},
               {"FirstTimeInTheDayOpenLimitedPopupDay", nullptr}});
  // Two overlays lie on the home screen here. Starting the mode from the upper one must clear the
  // other one and the home screen as well.
  ASSERT_EQ(Shown(), (Names{"HomeScreen", "LimitedSkinPopup", "NewModePopup"}));
  Press("NewModePopup/directToNewModeBtn");
  EXPECT_EQ(Shown(), (Names{"InGameScreen", "OfferNormalSkinPopup"}));
  Press("OfferNormalSkinPopup/loseItBtn");
  EXPECT_EQ(Shown(), Names{"InGameScreen"});
}

TEST_F(Screens, AnOfferThatRunsOutUnderAPopupOnTheNextDayStrandsNeither) {
  ReturnAt(7, {{"OwnedToiletSkinIdList", {0}}, {"FirstTimeInTheDayOpenLimitedPopupDay", nullptr}});
  Press("LimitedSkinPopup/loseItBtn");
  EXPECT_TRUE(TextOf("HomeScreen/timeLeftTxt").starts_with("07:59:5"));
  User().MaxLevelUnlock += 4;
  Press("HomeScreen/settingBtn");
  // A whole day passes at once while the settings lie over the home screen, so the offer ends and
  // a new period begins beneath an open popup.
  Execute("clock 86400");
  Wait(1);
  EXPECT_TRUE(User().FirstTimeInTheDayOpenLimitedPopupDay->starts_with("2026-01-02"));
  EXPECT_EQ(Shown(), Names{"HomeScreen"});
  EXPECT_EQ(Look()["screen"], "HomeScreen");
}

TEST_F(Screens, AnOfferThatRunsOutDuringItsAdvertGrantsTheSkinThatWasWatchedFor) {
  // The second limited baby skin is on offer since this evening; the next period will offer the first.
  startClock = *engine::DateTime::Parse("2026-01-01 20:30:00");
  // The offer began at 20:00 and lasts eight hours, so it ends at 04:00 on the next day.
  ReturnAt(7, {{"OwnedToiletSkinIdList", {0}},
               {"CurrentLimitedSkinId", 16},
               {"FirstTimeInTheDayOpenLimitedPopupDay", "2026-01-01 20:00:00"}});
  User().MaxLevelUnlock += 4;
  Press("HomeScreen/limitedSkinBtn");
  // The clock jumps to between one and two seconds before the end of the offer. The four seconds
  // of the advert then carry it past the end, so the reward falls into the next period.
  Execute(fmt::format("clock {}", std::floor(Utils::CountDownTimer::GetTimeLeft()) - 1));
  SeeAdvert("LimitedSkinPopup/claimBtn");
  EXPECT_TRUE(User().FirstTimeInTheDayOpenLimitedPopupDay->starts_with("2026-01-02")) << "a new period has begun";
  EXPECT_EQ(User().OwnedToiletSkinIdList, (std::vector<int>{0, 16}));
  EXPECT_EQ(User().CurrentUsingToiletSkinId, 16);
  EXPECT_EQ(Shown(), Names{"HomeScreen"});
  EXPECT_EQ(Look()["screen"], "HomeScreen");
}

TEST_F(Screens, TheShopDotShowsOnceTheCoinsWouldBuyASkin) {
  // One coin below the limit and exactly on it: 300 is enough, even with 400 recorded as
  // ToiletGachaCostByCoin.
  for (int coins : {299, 300}) {
    ReturnAt(4, {{"CoinArchived", coins}, {"ToiletGachaCostByCoin", 400}});
    EXPECT_EQ(IsShown("HomeScreen", "shopNotification"), coins == 300);
  }
}

TEST_F(Screens, TheShopDotGoesOnlyWhenNeitherTabHasASkinLeftToDraw) {
  // Every baby is owned; the house tab, which the visit never opens, may still have some to draw.
  for (const auto& [houses, dotStays] : {std::pair{Json{0}, true}, {Json{0, 1, 2, 3, 4, 5, 6, 7, 8}, false}}) {
    SCOPED_TRACE(houses.dump());
    ReturnAt(4, {{"CoinArchived", 300}, {"OwnedLineColorIdList", houses}});
    ASSERT_TRUE(IsShown("HomeScreen", "shopNotification"));
    Press("HomeScreen/shopBtn");
    Press("ShopScreen/backBtn");
    ASSERT_EQ(Shown(), Names{"HomeScreen"});
    EXPECT_EQ(IsShown("HomeScreen", "shopNotification"), dotStays);
  }
}

TEST_F(Screens, AMisdirectedOpeningLeavesTheOverlayClosableAndTheScreenUnderIt) {
  const struct {
    const char* name;
    bool isCloseCurrentScreen;
  } openings[] = {{"SettingPopup", false}, {"Nowhere", false}, {"Nowhere", true}};
  for (const auto& [name, isCloseCurrentScreen] : openings) {
    SCOPED_TRACE(fmt::format("{} {}", name, isCloseCurrentScreen));
    ReturnAt(4);
    auto& screens = Managers::UIManager::Instance();
    Press("HomeScreen/settingBtn");
    if (name == std::string("Nowhere")) {
      // The failed opening must leave everything as it was, even when asked to close the current
      // screen. The name therefore has to be looked up before any screen is hidden.
      EXPECT_THROW(screens.OpenScreen(name, isCloseCurrentScreen), std::out_of_range);
    } else {
      screens.OpenScreen(name, isCloseCurrentScreen);
    }
    Pass(1);
    EXPECT_EQ(Shown(), (Names{"HomeScreen", "SettingPopup"}));
    // The overlay must still know the screen beneath it, since closing the popup has to make that
    // the current screen again.
    EXPECT_EQ(screens.GetUnderOverlayScreenName(), std::optional<std::string>("HomeScreen"));
    Press("SettingPopup/closeBtn");
    EXPECT_EQ(Shown(), Names{"HomeScreen"});
    EXPECT_EQ(Look()["screen"], "HomeScreen");
  }
}

TEST_F(Screens, TheLevelTestButtonStepsThroughTheTableAndUnlocksNothing) {
  ReturnAt(kLevelCount - 1);
  Press("HomeScreen/playBtn");
  for (const bool isNext : {true, false}) {
    // Each button has its own name and place, so that a tap by name reaches just one of them.
    auto& button = scenes::kit::AddBareButton(Managers::UIManager::Instance().GetScreen("InGameScreen"),
                                              isNext ? "on" : "back", scenes::kit::Left(isNext ? 300 : 100), {99, 99});
    auto& cheat = button.Object().Add<UI::Creative::LevelCheatBtn>();
    cheat.btn = button;
    cheat.isNext = isNext;
  }
  // The first press goes from 39 to 40 and the second has nowhere further to go. The unlocked
  // level stays at 39, so stepping is not progress.
  for (int i = 0; i < 2; ++i) Press("InGameScreen/on");
  EXPECT_EQ(TextOf("InGameScreen/levelTxt"), "Level   40");
  EXPECT_EQ(User().MaxLevelUnlock, 39);
  // Setting the level by hand saves stepping down through the whole table. From 2 the first press
  // leads to 1, and the second must stay there.
  User().CurrentLevel = 2;
  for (int i = 0; i < 2; ++i) Press("InGameScreen/back");
  EXPECT_EQ(TextOf("InGameScreen/levelTxt"), "Level   1");
}

TEST_F(Screens, TheLevelListIsBuiltOnceOnTheFrameAfterTheScreenIsFirstShown) {
  ReturnAt(5);
  const engine::SceneObject& list = *Managers::UIManager::Instance().GetScreen("LevelScreen").Find("levelContainer");
  // Opened by a direct call, so that the list can be seen before the next frame has run; it is
  // still empty then.
  Managers::UIManager::Instance().OpenScreen("LevelScreen", true);
  EXPECT_TRUE(list.Children().empty());
  Frames(1);
  // Forty levels, seventeen to a tile.
  ASSERT_EQ(list.Children().size(), 3u);
  // The address of the first tile is kept, because a list built anew would have the same number of
  // tiles but other objects.
  const engine::SceneObject* first = list.Children().front().get();

  Press("LevelScreen/backBtn");
  Press("HomeScreen/levelBtn");
  ASSERT_EQ(list.Children().size(), 3u);
  EXPECT_EQ(list.Children().front().get(), first);
}

}  // namespace
