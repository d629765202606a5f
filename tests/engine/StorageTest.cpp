/*
 * Tests what the engine does with files that are damaged, missing or out of bounds, and that the
 * shipped skeletons load. Tests write files into the sandbox's data or assets folder, start the
 * engine on them, and then look at the results, the files left behind or the log. Starting the
 * engine a second time makes it read the store from disk again.
 */
#include <sys/stat.h>

#include "engine/resources/Csv.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/sound/AudioSource.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

using Storage = testing_support::Sandbox;

TEST_F(Storage, AFailedFlushIsLoggedAndLeavesTheOldStore) {
  StartEngine();
  App().Store().Set("key", "old");
  EXPECT_TRUE(App().Store().Flush());
  // A folder now stands where the flush writes its new file, which makes the flush fail. The mkdir
  // itself has to succeed, or the rest would test nothing.
  ASSERT_EQ(mkdir(App().DataFile("prefs.json.new").c_str(), 0700), 0);
  App().Store().Set("key", "new");
  EXPECT_FALSE(App().Store().Flush());
  EXPECT_TRUE(Logged("[error] The store was not saved"));
  StartEngine();
  EXPECT_EQ(App().Store().Get("key"), "old");
}

TEST_F(Storage, EveryUnreadableStoreIsKept) {
  // The first text is cut short; the second is sound JSON, but its value is a number and not a
  // string. Both rounds share one data folder, so the second file is kept under a numbered name
  // and doesn't overwrite the first.
  for (const auto& [text, keptAs] :
       {std::pair{R"({"key":)", "prefs.json.unreadable"}, {R"({"key":1})", "prefs.json.unreadable2"}}) {
    data.Write("prefs.json", text);
    StartEngine();
    EXPECT_TRUE(App().Store().Flush());
    EXPECT_EQ(data.Read(keptAs), text);
  }
}

TEST_F(Storage, AResourcePathStaysInsideTheAssets) {
  data.Write("secret.txt", "secret");
  StartEngine();
  // For a data folder /tmp/x this gives "../x", which leads there from a neighbouring assets
  // folder. The loop tries the absolute path as well.
  const std::string sibling = ".." + data.Path().substr(data.Path().rfind('/'));
  for (const std::string& folder : {data.Path(), sibling})
    EXPECT_FALSE(App().Assets().Read(folder + "/secret", ".txt"));
}

TEST_F(Storage, BrokenAssetsAreLoggedWithTheirPathsAndDoNoHarm) {
  assets.Write("bad.svg", "<html>");
  assets.Write("bad.ogg", "noise");
  // This one parses as JSON, but its bone names a parent that isn't among the bones.
  assets.Write("bad.json", R"({"pixelsPerUnit":1,"bones":[{"name":"a","parent":"b"}],"slots":[]})");
  StartEngine();
  auto& object = Tree().Root().AddChild("object");
  EXPECT_FALSE(Picture("bad"));
  EXPECT_FALSE(Picture("absent"));
  object.Add<AudioSource>("bad").Play();
  object.Add<SkeletonView>("bad", "Idle").SetSkin("1");
  Frames(2);
  for (const char* line :
       {"picture bad", "absent.svg is missing", "bad.ogg is malformed", "skeleton bad is malformed"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
}

TEST_F(Storage, EveryShippedSkeletonLoadsWithItsAnimations) {
  StartEngine();
  std::vector<std::pair<std::string, std::vector<const char*>>> skeletons{{"Parent", {"Idle", "Move", "Win", "Lose"}},
                                                                          {"Baby", {"Idle", "Win", "Lose"}},
                                                                          {"Dog", {"Idle", "Attack"}},
                                                                          {"Thorns", {"Up", "Down"}}};
  for (const std::string colour : {"blue", "red", "purple", "orange", "green"}) {
    skeletons.push_back({"Monster_" + colour, {"Idle", "Move", "Victory", "Lose"}});
  }
  for (const auto& [name, animations] : skeletons) {
    const SkeletonView view("Skeletons/" + name);
    for (const char* animation : animations) EXPECT_TRUE(view.HasAnimation(animation)) << name << " " << animation;
  }
  // A skeleton may load and still log an error, so the log is checked too.
  EXPECT_FALSE(Logged("[error]")) << data.Read("game.log");
}

TEST(Csv, ReadsQuotedBreaksAndKeepsTheRowsBeforeAFault) {
  // The input opens with a byte order mark, which must not end up in "Id". The quoted field holds
  // a comma, a line break and doubled quotes that each stand for one. The last row's quote never
  // closes, so that row is dropped and an error set, while the rows before it stay.
  const CsvTable table = ParseCsv("\xEF\xBB\xBFId,Text\r\n1,\"a,\n\"\"b\"\"\"\r\n2,\"open");
  EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{{"Id", "Text"}, {"1", "a,\n\"b\""}}));
  EXPECT_NE(table.error, "");
}

}  // namespace
