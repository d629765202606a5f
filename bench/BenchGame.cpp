/*
 * Drives the real game for the benchmarks, with no window. Construction starts a run, plays
 * through the loading and leaves the home screen open with the known popups declined. From there a
 * benchmark can start levels, replay their solution files line by line as commands, or open
 * screens. The methods act on the game's shared user data, UI manager and scene tree, so what one
 * call leaves behind is where the next begins.
 */
#include "bench/BenchGame.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/UI/LevelEntry.h"
#include "app/Installation.h"
#include "engine/resources/Json.h"
#include "engine/scene/SceneTree.h"
#include "engine/store/Files.h"

namespace bench {

using namespace engine;

namespace {

constexpr double kLoadingSeconds = 10;
constexpr double kWinSeconds = 30;
constexpr double kOfferSeconds = 1;

// Counts the object, its components and its whole subtree: one with 2 components and a bare child
// gives 3 + 1 = 4.
std::int64_t Count(const SceneObject& object) {
  auto count = static_cast<std::int64_t>(1 + object.Components().size());
  for (const auto& child : object.Children()) count += Count(*child);
  return count;
}

}  // namespace

BenchGame::BenchGame() {
  // The fixed clock starts each run at the same time of day, whatever the machine's date.
  run_.emplace(app::Options{.application = {.dataDir = data_.Path(),
                                            .assetDirs = {app::ShippedAssets()},
                                            .clock = DateTime::Parse("2026-01-01 12:00:00")}});
  // The run has so far only asked for the loading scene; this frame loads it.
  App().Frame();
  // The first level plays a tutorial; a player who has won a few comes to the home screen.
  Data::UserLocalData::Instance().MaxLevelUnlock = 3;
  Decline(kLoadingSeconds);
  OpenScreen("HomeScreen", true);
  Decline(1);
}

std::vector<int> BenchGame::MazeLevelsBusiestFirst() {
  std::vector<std::pair<std::size_t, int>> levels;
  for (const auto& record : CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords()) {
    // With exceptions turned off, malformed text gives a value that is not an array and counts as
    // 0. A level of 40 tiles and 5 elements scores 45.
    const Json tiles = Json::parse(record.tileData, nullptr, false);
    const Json elements = Json::parse(record.elementData, nullptr, false);
    levels.emplace_back((tiles.is_array() ? tiles.size() : 0) + (elements.is_array() ? elements.size() : 0),
                        record.idIndex);
  }
  // The busiest first, and of two as busy the earlier.
  std::ranges::stable_sort(levels, std::greater<>(), &std::pair<std::size_t, int>::first);
  std::vector<int> order;
  for (const auto& [count, level] : levels) order.push_back(level);
  return order;
}

int BenchGame::BusiestMazeLevel() {
  const auto order = MazeLevelsBusiestFirst();
  // Falls back on level 1 when there are no records.
  return order.empty() ? 1 : order.front();
}

void BenchGame::StartMazeLevel(int level) {
  auto& user = Data::UserLocalData::Instance();
  user.CurrentLevel = level;
  // Only ever raised: starting level 2 after level 5 leaves 5 unlocked.
  user.MaxLevelUnlock = std::max(user.MaxLevelUnlock, level);
  UI::LevelEntry::ChooseMode(Data::CurrentGameplayMode::ClassicMode);
  UI::LevelEntry::BuildLevel();
  UI::LevelEntry::ShowInGameScreen();
  App().Frame();
  // Some levels come with an offer of a skin.
  Decline(kOfferSeconds);
}

int BenchGame::MazeLevelCount() {
  return static_cast<int>(CSVData::MazeGameplayLevelCsv::mazeGameplayLevelRecords().size());
}

std::string BenchGame::Solution(int level) const {
  // Level 7 reads maze-07.txt, from a tests folder beside the shipped assets. A missing file gives
  // empty text, so the callers then run no commands.
  const auto file = fmt::format("{}/../tests/solutions/maze-{:02}.txt", app::ShippedAssets(), level);
  return ReadFile(file).value_or("");
}

void BenchGame::DrawFirstStroke(int level) {
  std::istringstream lines(Solution(level));
  for (std::string line; std::getline(lines, line);) {
    // Commands before the first stroke are passed over, and those after it are not run.
    if (line.starts_with("draw")) {
      Execute(line);
      return;
    }
  }
}

// Replays the whole solution on the level in play, so that level must be started first.
void BenchGame::Win(int level) {
  std::istringstream lines(Solution(level));
  for (std::string line; std::getline(lines, line);) Execute(line);
  const auto shown = [] {
    const SceneObject* popup = Tree().Root().Find("WinPopup");
    return popup && popup->IsShown();
  };
  // The popup may open some time after the last stroke. The wait gives up after 30 seconds without
  // an error, so a caller that needs the popup has to check for it.
  for (double waited = 0; waited < kWinSeconds && !shown(); waited += 0.1) Wait(0.1);
}

void BenchGame::OpenScreen(const char* name, bool closeCurrent) {
  Managers::UIManager::Instance().OpenScreen(name, closeCurrent);
}

void BenchGame::Decline(double seconds) {
  // Each round lets half a second pass and closes at most one popup, so popups that lie over one
  // another go one a round. One second makes two rounds.
  for (double waited = 0; waited < seconds; waited += 0.5) {
    Wait(0.5);
    for (const char* no : {"Advert/close", "RateUsPopup/notNowBtn", "NewModePopup/noBtn", "UnlockSkinPopup/noThanksBtn",
                           "OfferNormalSkinPopup/loseItBtn", "LimitedSkinPopup/loseItBtn"}) {
      // A tap on a popup that is not open is expected to fail, and the next name is tried.
      if (Execute(std::string("tap ") + no).starts_with(R"({"ok":true)")) break;
    }
  }
}

std::int64_t BenchGame::LiveObjects() { return Count(Tree().Root()); }

std::int64_t BenchGame::ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0;
  std::int64_t resident = 0;
  // Linux gives these figures in pages, the total size first: 1000 resident pages of 4096 bytes
  // make 4096000. If the file can't be read, the result is 0.
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace bench
