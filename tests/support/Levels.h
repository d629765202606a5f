#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "Scripts/Data/CacheGameStateData.h"
#include "engine/resources/Json.h"
#include "engine/store/Files.h"
#include "tests/support/Game.h"

namespace testing_support {

/// The game with the shipped levels, started at any of them and played by the solutions in tests/solutions.
class Levels : public Game {
 protected:
  /// Frames of the loading screen, at most.
  static constexpr int kLongestLoad = 1200;

  static bool IsShown(const char* name) {
    const engine::SceneObject* object = engine::Tree().Root().Find(name);
    return object && object->IsShown();
  }
  static Data::GameState State() { return Data::CacheGameStateData::Instance().CurrentGameState; }

  static std::string SolutionFolder() { return app::ShippedAssets() + "/../tests/solutions"; }
  static std::string SolutionFile(const std::string& mode, int level) {
    return fmt::format("{}/{}-{:02}.txt", SolutionFolder(), mode, level);
  }
  /// Every solution there is, maze ones first, each in level order.
  static std::vector<std::filesystem::path> SolutionFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SolutionFolder())) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
  }

  bool TapIfThere(const std::string& name) {
    const auto buttons = Buttons();
    const bool there = std::ranges::count(buttons, name, &Target::name) > 0;
    if (there) Tap(name);
    return there;
  }

  /// Says no to every advert and offer that comes up in that time.
  void Decline(int seconds) {
    for (int i = 0; i < 2 * seconds; ++i) {
      Wait(0.5);
      for (const char* no :
           {"Advert/close", "RateUsPopup/notNowBtn", "NewModePopup/noBtn", "UnlockSkinPopup/noThanksBtn",
            "OfferNormalSkinPopup/loseItBtn", "LimitedSkinPopup/loseItBtn"}) {
        if (TapIfThere(no)) break;
      }
    }
  }

  /// A player who has come as far as `level` of the maze and `parkingLevel` of the yard, and owns every skin, so that
  /// no offer comes between a level and its start.
  void ReturnAt(int level, int parkingLevel = 1) {
    const engine::Json record{
        {"CurrentLevel", level},
        {"MaxLevelUnlock", level},
        {"MaxLevelUnlockInNewMode", parkingLevel},
        {"FirstTimeInTheDayOpenLimitedPopupDay", "2026-01-01 01:00:00"},
        {"OwnedLineColorIdList", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"OwnedToiletSkinIdList", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}}};
    run.reset();  // A run saves its record when it ends.
    data.Write("prefs.json", engine::DumpJson({{"LD-UserLocalData", engine::DumpJson(record)}}));
    Launch();
  }
  /// The maze level's start, with its tutorial as a newcomer sees it. The first level is a newcomer's first sight.
  void StartAtLevel(int level) {
    if (level > 1) {
      ReturnAt(level);
      Decline(10);
      return Tap("HomeScreen/playBtn");
    }
    run.reset();
    std::filesystem::remove(data.Path() + "/prefs.json");
    Launch();
    for (int frame = 0; frame < kLongestLoad && !IsShown("InGameScreen"); ++frame) Frames(1);
  }
  void StartInTheYardAt(int level) {
    ReturnAt(3, level);
    Decline(10);
    Tap("HomeScreen/newModeBtn");
  }
  void Start(const std::string& mode, int level) {
    if (mode == "maze") return StartAtLevel(level);
    StartInTheYardAt(level);
  }
  /// Lets the level in play come to its end, and says whether it was won.
  bool Won() {
    for (int i = 0; i < 100 && State() == Data::GameState::OnPlay; ++i) Wait(0.25);
    return State() == Data::GameState::Win;
  }
  /// Plays the level's solution from the level's start, and says whether it wins.
  bool Solve(const std::string& mode, int level) {
    std::istringstream lines(engine::ReadFile(SolutionFile(mode, level)).value());
    for (std::string line; std::getline(lines, line);) {
      const std::string answer = Execute(line);
      EXPECT_FALSE(answer.starts_with(R"({"ok":false)")) << line << ": " << answer;
    }
    return Won();
  }
};

}  // namespace testing_support
