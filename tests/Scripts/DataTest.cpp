/*
 * Tests how the player's record, the level tables and the tuning values are read, saved and
 * replaced by defaults, and how rewards and limited offers are chosen. The fixture puts a record
 * or a table in place, starts the engine in a sandbox and adds the two loaders. The tests then
 * look at the live singletons, the log or the file on disk. A test may start several times, each
 * start standing for a new run of the game.
 */
#include "Scripts/CSVData/CSVDataLoader.h"
#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/Config/MiscParam.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/Levels.h"
#include "Scripts/Data/LocalDataLoader.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/AtlasManager.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace Data;
using engine::App;
using enum LimitedRewardType;
using LevelSystem::MazeMode::MazeModeLevelData;
using LevelSystem::ParkingMode::ParkingModeLevelData;

const std::string kKey = "LD-UserLocalData";
// Compared as whole text, so a member that is renamed, moved or added makes the tests fail until
// this is changed with it.
constexpr const char* kFirstRecord =
    R"({"CoinArchived":0,"SettingData":{"IsSoundNotActive":false,"IsMusicNotActive":false,)"
    R"("IsVibrationInActivate":false},"OwnedToiletSkinIdList":[0],"OwnedLineColorIdList":[0],)"
    R"("CurrentUsingToiletSkinId":0,"CurrentUsingLineColorId":0,"ToiletSkinItemIdHaveWatchedAdsList":[],)"
    R"("LineSkinItemIdHaveWatchedAdsList":[],"CurrentLimitedSkinId":-1,"CurrentLimitedLimitedRewardType":0,)"
    R"("HasCollectLimitedSkin":false,"CurrentLevel":1,"MaxLevelUnlock":1,"LevelLoopCountInNewMode":0,)"
    R"("MaxLevelUnlockInNewMode":1,"HighestLevelCanUnlockInNewMode":20,"LoopToLevelInNewMode":1,)"
    R"("IsUnlockNewMode":true,"StageCountClassicMode":0,"StageCountNewMode":0,"TotalCoinEarned":0,)"
    R"("Day0UseInterCappingTime":"2026-01-01 12:00:00","FirstTimePlayGame":true,)"
    R"("FirstTimeInTheDayOpenLimitedPopupDay":null,"ToiletGachaCostByCoin":300,"ToiletSuccessGachaTime":0,)"
    R"("LineGachaCostByCoin":300,"LineSuccessGachaTime":0})";

UserLocalData& User() { return UserLocalData::Instance(); }
CacheGameStateData& State() { return CacheGameStateData::Instance(); }

class GameData : public testing_support::Sandbox {
 protected:
  void Start() {
    StartEngine();
    engine::Tree().Root().AddChild("Record").Add<LocalDataLoader>();
    engine::Tree().Root().AddChild("Tables").Add<CSVData::CSVDataLoader>();
    Frames(1);
  }
  // The engine starts twice: first to reach the store and write the record to disk, then in
  // `Start` so that the loader meets it as an earlier run's.
  void StartWithRecord(const std::string& text) {
    StartEngine();
    App().Store().Set(kKey, text);
    App().Store().Flush();
    Start();
  }
  void StartWithMazeTable(const std::string& text) {
    assets.Write("CSVData/MazeGameplayLevel.csv", text);
    Start();
  }
  std::string OnDisk(const std::string& key = kKey) {
    // Opens a second store on the file, so it sees what was written and not what the running store
    // still holds in memory.
    return engine::KeyValueStore(data.Path() + "/prefs.json").Get(key);
  }
};

TEST_F(GameData, AFirstRunSavesOnlyWhenThePlayerLeaves) {
  Start();
  EXPECT_EQ(OnDisk(), "");
  App().SetPaused(true);
  EXPECT_EQ(OnDisk(), kFirstRecord);
  EXPECT_TRUE(Logged("Save " + kKey + ": " + kFirstRecord));

  // Coming back to the game must not save, so the new coins stay off the disk until the focus is
  // lost.
  User().CoinArchived = 5;
  App().SetPaused(false);
  App().SetFocus(true);
  EXPECT_EQ(OnDisk(), kFirstRecord);
  App().SetFocus(false);
  EXPECT_TRUE(OnDisk().starts_with(R"({"CoinArchived":5,)"));
}

TEST_F(GameData, ARestartBringsBackWhatWasThereOnQuitting) {
  Start();
  Skins::Grant(LineColor, 4);
  User().SettingData.IsMusicNotActive = true;
  User().CurrentLimitedLimitedRewardType = LineColor;
  // A copy from before the quit, since the restart replaces the live record. The first-run mark is
  // the one member expected to change.
  UserLocalData expected = User();
  expected.FirstTimePlayGame = false;
  App().Quit();
  Start();
  EXPECT_EQ(User().ToJson(), expected.ToJson());
  EXPECT_EQ(User().OwnedLineColorIdList, (std::vector{0, 4}));
  // Nothing here selects the color, so granting it must also have put it to use.
  EXPECT_EQ(User().CurrentUsingLineColorId, 4);
}

TEST_F(GameData, AbsentMembersKeepTheirDefaultsAndNullIsAFirstRun) {
  // The list replaces the default `[0]` instead of adding to it, the unknown "Other" is passed
  // over, and the settings that aren't named keep their defaults.
  StartWithRecord(R"({"OwnedToiletSkinIdList":[4,7],"Other":{},"SettingData":{"IsMusicNotActive":true}})");
  UserLocalData expected;
  expected.OwnedToiletSkinIdList = {4, 7};
  expected.SettingData.IsMusicNotActive = true;
  EXPECT_EQ(User().ToJson(), expected.ToJson());

  StartWithRecord("null");
  EXPECT_EQ(User().ToJson(), kFirstRecord);
}

TEST_F(GameData, AnUnreadableRecordIsKeptBesideTheNewOne) {
  // One bad member spoils the whole record, so the 9 coins beside a level of "2" are not kept. The
  // cases are a cut-off text, a wrong outer type, and members of the wrong type or range:
  // 2147483648 is one more than a 32-bit int holds.
  for (const char* text : {R"({"CoinArchived":9)", "[1]", R"({"CoinArchived":9,"CurrentLevel":"2"})",
                           R"({"CoinArchived":2147483648})", R"({"OwnedLineColorIdList":[0.5]})",
                           R"({"SettingData":null})", R"({"IsUnlockNewMode":1})", R"({"Day0UseInterCappingTime":3})"}) {
    SCOPED_TRACE(text);
    StartWithRecord(text);
    App().Quit();
    EXPECT_TRUE(Logged("[error]"));
    EXPECT_EQ(OnDisk(), UserLocalData().ToJson());
    EXPECT_EQ(OnDisk(kKey + ".unreadable"), text);
  }
}

TEST_F(GameData, ValuesOutsideTheTablesReadAsTheNearestUsableOnes) {
  // Level 999 reads as the last row and -4 as the first, while skins 18 and -1 fall back to skin
  // 0. A time that can't be parsed counts as none.
  StartWithRecord(R"({"CurrentLevel":999,"MaxLevelUnlockInNewMode":-4,"CurrentUsingToiletSkinId":18,)"
                  R"("CurrentUsingLineColorId":-1,"Day0UseInterCappingTime":"soon"})");
  EXPECT_EQ(&Levels::CurrentMazeRow(), &CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords().back());
  EXPECT_TRUE(Logged("no level 999"));
  EXPECT_EQ(Levels::CurrentParkingRow().idIndex, 1);
  EXPECT_EQ(Skins::Current(Toilet), 0);
  EXPECT_EQ(Skins::Current(LineColor), 0);
  EXPECT_FALSE(StoredTime(User().Day0UseInterCappingTime));

  auto& atlases = Managers::AtlasManager::Instance();
  atlases.PrepareAtlas();
  // Pictures are numbered from 1, so skin 17 has picture 18. Color 9 is outside the table and gets
  // the picture of color 0.
  EXPECT_EQ(atlases.SkinPicture(Toilet, 17).Path(), "Atlas/Toilet_Skin/18");
  EXPECT_EQ(atlases.SkinPicture(LineColor, 9).Path(), "Atlas/Line_Color/1");

  User().MaxLevelUnlockInNewMode = 3;
  User().LevelLoopCountInNewMode = 1;
  // One finished loop of 20 levels and level 3 make 23. With the largest loop count the sum would
  // overflow, so it must stop at the largest int.
  EXPECT_EQ(Levels::NewModeDisplayLevel(), 23);
  User().LevelLoopCountInNewMode = std::numeric_limits<int>::max();
  EXPECT_EQ(Levels::NewModeDisplayLevel(), std::numeric_limits<int>::max());
}

TEST_F(GameData, ATableIsReadByItsHeadersNames) {
  // The table starts with a UTF-8 byte order mark, has its columns in another order with an
  // unknown one among them, and holds a quoted cell that runs over a line break. Doubled quotes
  // stand for one.
  StartWithMazeTable(
      "\xEF\xBB\xBF"
      "Bonus,Note,ElementData,TileData,LevelSize,Id\r\n"
      R"(TRUE,x,"[{""elementID"":""box"",)"
      "\r\n"
      R"(""yPos"":-1.5}]","[{""flags"":[true,false,false,true],""xPos"":2},{}]","6,5",1)"
      "\r\n");
  const MazeModeLevelData level(Levels::CurrentMazeRow());
  EXPECT_TRUE(level.Bonus);
  // The maze reads its size the other way round: "6,5" becomes (5, 6), whereas the parking level
  // below reads the same text as (6, 5).
  EXPECT_EQ(level.LevelSize, engine::Vec2(5, 6));
  ASSERT_EQ(level.CellData.size(), 2u);
  EXPECT_EQ(level.CellData[0].flags, (std::array{true, false, false, true}));
  EXPECT_EQ(level.CellData[0].xPos, 2);
  EXPECT_EQ(level.ElementData.at(0).elementID, "box");
  EXPECT_EQ(level.ElementData.at(0).yPos, -1.5f);
}

TEST_F(GameData, ADamagedTableKeepsTheRowsBeforeTheDamage) {
  const std::string start = "Id,LevelSize,TileData,ElementData,Bonus\n1,\"1,1\",[],[],\n";
  // The damage is an ID that isn't a number, a row with a cell too few, and a quote that never
  // closes. Reading stops there, so the sound row 3 is lost too and only row 1 remains.
  for (const char* damage : {"2x,s,[],[],\n3,s,[],[],\n", "2,s,[]\n3,s,[],[],\n", "2,s,[],[],\"open"}) {
    StartWithMazeTable(start + damage);
    EXPECT_EQ(CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords().size(), 1u) << damage;
    EXPECT_TRUE(Logged("Cannot read CSVData/MazeGameplayLevel")) << damage;
  }
  StartWithMazeTable("");
  // With no rows there is no nearest level to fall back to.
  EXPECT_THROW(Levels::CurrentMazeRow(), std::runtime_error);
}

TEST(LevelRecords, CellsAreParsedStrictly) {
  const ParkingModeLevelData yard({1, "6,5", R"([{"Id":"p_wall","Position":{"y":3},"Rotate":{"z":90}}])", "a,,b"});
  EXPECT_EQ(yard.LevelSize, engine::Vec2(6, 5));
  // The empty entry between the commas is kept, so the later ones don't change place.
  EXPECT_EQ(yard.monsterId, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(yard.tileItemData.at(0).Position, engine::Vec3(0, 3, 0));
  EXPECT_EQ(yard.tileItemData.at(0).Rotate, engine::Vec3(0, 0, 90));

  // Only the spelling matters here: "TRUE" in the table above sets the flag, and "true" doesn't.
  EXPECT_FALSE(MazeModeLevelData({1, "1,1", "[]", "[]", "true"}).Bonus);
  // The sizes lack a second number or have a letter for it, and the first list isn't closed. The
  // last is valid JSON, but 1e99 is beyond a float's range.
  for (const auto& [size, tiles] : {std::pair{"6", "[]"}, {"6,x", "[]"}, {"1,1", "["}, {"1,1", R"([{"xPos":1e99}])"}}) {
    EXPECT_ANY_THROW(MazeModeLevelData({1, size, tiles, "[]"})) << size << tiles;
  }
}

TEST_F(GameData, TuningFallsBackToItsDefaults) {
  // The string "7" isn't taken for a number, so the default of 50 stays. The second value is
  // absent from both texts and keeps its default.
  for (const auto& [text, coins] : {std::pair{R"({"coinPlusPerWin":7})", 7}, {R"({"coinPlusPerWin":"7"})", 50}}) {
    assets.Write("MiscParam.json", text);
    StartEngine();
    EXPECT_EQ(Config::MiscParam::Asset().coinPlusPerWin, coins);
    EXPECT_EQ(Config::MiscParam::Asset().levelFireRatePopup, 6);
  }
}

// Zero stands for no reward left.
int NextRewardLevel() { return State().NextRewardItem ? State().NextRewardItem->unlockItemAtLevel : 0; }

TEST_F(GameData, TheProgressBarHeadsForEachRewardInTurn) {
  Start();
  State().UpdateSkinStatusInShop(Config::ShopItemParamList::Asset());
  for (int level = 1; level <= 40; ++level) {
    User().MaxLevelUnlock = level;
    State().SetNextRewardItem();
    // Whole-number division gives the stops 6, 16, 26 and 36. Level 16 still heads for 16, as 19 /
    // 10 * 10 + 6 is 16, and level 17 heads for 26. Past 36 nothing is left.
    EXPECT_EQ(NextRewardLevel(), level > 36 ? 0 : (level + 3) / 10 * 10 + 6) << level;
  }

  // From level 17 the next stop would be 26, but owning skin 11 takes that reward out, and the bar
  // heads for 36.
  StartWithRecord(R"({"MaxLevelUnlock":17,"OwnedToiletSkinIdList":[0,11]})");
  State().UpdateSkinStatusInShop(Config::ShopItemParamList::Asset());
  EXPECT_EQ(State().LastLevelUnlockASkin, 16);
  EXPECT_EQ(NextRewardLevel(), 36);
}

TEST_F(GameData, ARewardTieGoesToTheBabyAndAnEarlyRewardCountsFromTheStart) {
  const auto reward = [](int level) {
    return Config::ShopItem{.itemType = Config::ItemType::Reward, .unlockItemAtLevel = level};
  };
  // At level 5 the toilet list offers its reward at 10. A color at 10 ties and loses, and one at 8
  // comes first. The toilet reward at 4 is already behind the player, yet the bar counts from 0.
  for (const auto& [houseLevel, next] : {std::pair{10, Toilet}, {8, LineColor}}) {
    StartWithRecord(R"({"MaxLevelUnlock":5})");
    Config::ShopItemParamList lists{{{}, reward(4), reward(10)}, {{}, reward(houseLevel)}};
    State().UpdateSkinStatusInShop(lists);
    EXPECT_EQ(State().NextRewardItem->LimitedRewardType, next);
    EXPECT_EQ(State().LastLevelUnlockASkin, 0);
  }
}

TEST_F(GameData, TheLimitedOfferStaysWithItsKindUntilThatRunsOut) {
  StartWithRecord(R"({"CurrentLimitedSkinId":7,"CurrentLimitedLimitedRewardType":1,"OwnedToiletSkinIdList":[0,16]})");
  State().UpdateSkinStatusInShop(Config::ShopItemParamList::Asset());
  // The saved offer, color 7, is kept. After color 8 the colors run out and the offer turns to
  // toilets, where 16 is skipped as owned. When these are gone too, the ID is -1 and the kind
  // stays.
  for (const auto& [kind, id] : {std::pair{LineColor, 7}, {LineColor, 8}, {Toilet, 15}, {Toilet, 17}, {Toilet, -1}}) {
    State().PrepareCurrentLimitedSkin();
    EXPECT_EQ(User().CurrentLimitedSkinId, id);
    EXPECT_EQ(User().CurrentLimitedLimitedRewardType, kind);
    // Taking the current offer out of its list forces the next call to choose another.
    std::erase_if(State().LimitedSkins(kind), [](auto* item) { return item->ItemId == User().CurrentLimitedSkinId; });
  }
}

}  // namespace
