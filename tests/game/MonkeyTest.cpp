// A seeded monkey plays the whole game as a careless player on a flaky phone would: it taps whatever is there,
// scribbles, leaves and comes back, loses the connection, sets the clock, and starts the game again on the same saved
// record, while the adverts fail now and then. The game must never log an error, trap the player on a screen, owe
// coins, or take back a level or a skin, and no exception may leave a step of it.
//
// LUMBRIE_MONKEY_MINUTES sets the game time played on each network (3 by default), and LUMBRIE_MONKEY_SEED the seed.
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "engine/resources/Json.h"
#include "engine/store/Files.h"
#include "platform/AdMobStandIn.h"
#include "platform/YandexAdsStandIn.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {

constexpr double kDefaultMinutes = 3;
constexpr unsigned kDefaultSeed = 7;
/// No screen takes longer than this to offer a way on, an advert with its countdown included.
constexpr double kLongestWithoutAWayOut = 60;
constexpr float kBoardReach = 3.5f;
/// How the engine logs an exception that left a step of the game. Failing adverts are logged as errors too, as the
/// networks' own logs do, and are expected here.
constexpr const char* kEscaped = "[error] Exception in";

double FromEnvironment(const char* name, double fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtod(text, nullptr) : fallback;
}

/// What the player has earned for good, which nothing may take back.
struct Earned {
  int maze = 0;
  int parking = 0;
  std::set<int> babySkins;
  std::set<int> houseSkins;

  static Earned Now() {
    const auto& user = Data::UserLocalData::Instance();
    return {user.MaxLevelUnlock,
            user.MaxLevelUnlockInNewMode,
            {user.OwnedToiletSkinIdList.begin(), user.OwnedToiletSkinIdList.end()},
            {user.OwnedLineColorIdList.begin(), user.OwnedLineColorIdList.end()}};
  }
  /// Empty if `later` keeps all of this.
  std::string LostIn(const Earned& later) const {
    if (later.maze < maze) return fmt::format("the maze went back from level {} to {}", maze, later.maze);
    if (later.parking < parking) return fmt::format("the yard went back from level {} to {}", parking, later.parking);
    if (!std::ranges::includes(later.babySkins, babySkins)) return "a baby skin was lost";
    if (!std::ranges::includes(later.houseSkins, houseSkins)) return "a house skin was lost";
    return "";
  }
};

class Monkey : public testing_support::Game, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { PutEveryAdvertOn(GetParam()); }

  /// The record is read in the first frame.
  void Start() {
    Launch(offline_);
    SteerAdverts();
    Wait(kFrameSeconds);
  }
  /// The stand-ins are new with every run.
  void SteerAdverts() {
    auto& admob = App().Service<platform::AdMobStandIn>();
    auto& yandex = App().Service<platform::YandexAdsStandIn>();
    admob.noFill = yandex.noFill = noFill_;
    admob.failToShow = yandex.failToShow = failToShow_;
  }

  /// A driver's line; a comment says nothing, and only a button that has just gone, or is covered, may refuse it.
  void Do(const std::string& line) {
    const std::string said = Execute(line);
    if (said.empty()) return;
    const Json answer = ParseJson(said);
    if (answer["ok"] == true) return;
    const std::string error = answer["error"];
    const bool refused =
        error.ends_with(" is covered") || error.ends_with(" is not shown") || error == "there is no board";
    if (!refused) ADD_FAILURE() << line << ": " << error;
  }

  /// A level is in play: the board is a way on too, as in a tutorial that hides the buttons.
  bool IsPlaying() {
    return Data::CacheGameStateData::Instance().CurrentGameState == Data::GameState::OnPlay &&
           ParseJson(Execute("look"))["screen"] == "InGameScreen";
  }
  /// Now and then the monkey knows the way, so that it gets on to the later levels, the rewards and the shop.
  void PlaySolution() {
    const auto& user = Data::UserLocalData::Instance();
    const bool parking = Data::CacheGameStateData::Instance().IsNewMode();
    const auto file =
        fmt::format("{}/../tests/solutions/{}-{:02}.txt", app::ShippedAssets(), parking ? "parking" : "maze",
                    parking ? user.MaxLevelUnlockInNewMode : user.CurrentLevel);
    std::istringstream lines(ReadFile(file).value_or(""));
    for (std::string line; std::getline(lines, line);) Do(line);
  }

  bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
  float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  Vec2 OnBoard() { return {Between(-kBoardReach, kBoardReach), Between(-kBoardReach, kBoardReach)}; }

  /// One thing a player might do; says what, for the failure message.
  std::string Act() {
    const auto buttons = Buttons();
    const int choice = std::uniform_int_distribution(0, 99)(random_);
    if (choice < 10 && IsPlaying()) {
      PlaySolution();
      return "play the solution";
    }
    if (choice < 50 && !buttons.empty()) {
      const auto& button = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
      Do("tap " + button.name);
      return "tap " + button.name;
    }
    if (choice < 70) {
      std::string stroke = "draw";
      for (int i = std::uniform_int_distribution(2, 7)(random_); i > 0; --i) {
        const Vec2 point = OnBoard();
        stroke += fmt::format(" {},{}", point.x, point.y);
      }
      Do(stroke);
      return stroke;
    }
    if (choice < 85) {
      Do(fmt::format("wait {}", Between(0.1f, 3)));
      return "wait";
    }
    if (choice < 89) {
      Do("pause");
      Do(fmt::format("wait {}", Between(0, 2)));
      if (Chance(0.5)) Do(fmt::format("clock {}", Between(-3600, 3 * 86400)));
      Do("resume");
      return "leave and come back";
    }
    if (choice < 93) {
      offline_ = !offline_;
      Do(offline_ ? "offline" : "online");
      return offline_ ? "offline" : "online";
    }
    if (choice < 96) {
      Do(fmt::format("clock {}", Between(-86400, 2 * 86400)));
      return "move the clock";
    }
    if (choice < 98) {
      noFill_ = Chance(0.4);
      failToShow_ = Chance(0.3);
      SteerAdverts();
      return "adverts fail";
    }
    Start();
    return "restart";
  }

  std::mt19937 random_{static_cast<unsigned>(FromEnvironment("LUMBRIE_MONKEY_SEED", kDefaultSeed))};
  bool offline_ = false;
  bool noFill_ = false;
  bool failToShow_ = false;
};

TEST_P(Monkey, PlaysWithoutAnErrorATrapADebtOrALoss) {
  const double seconds = 60 * FromEnvironment("LUMBRIE_MONKEY_MINUTES", kDefaultMinutes);
  Start();
  Earned earned = Earned::Now();
  double wayOutSeen = 0;
  int actions = 0;
  std::string last;
  for (double start = App().RealTime(), played = 0; played < seconds; ++actions) {
    const bool restarted = (last = Act()) == "restart";
    // A new run counts its time from nothing.
    if (restarted) start = App().RealTime() - played, wayOutSeen = played;
    played = App().RealTime() - start;

    const Earned now = Earned::Now();
    const std::string lost = earned.LostIn(now);
    ASSERT_EQ(lost, "") << "after " << last << ", action " << actions;
    earned = now;
    ASSERT_GE(Data::UserLocalData::Instance().CoinArchived, 0) << "after " << last;
    const auto buttons = Buttons();
    const bool wayOut =
        IsPlaying() || std::ranges::any_of(buttons, [](const Target& t) { return !t.name.ends_with("/banner"); });
    if (wayOut) wayOutSeen = played;
    ASSERT_LT(played - wayOutSeen, kLongestWithoutAWayOut) << "no way on from " << ParseJson(Execute("look"))["screen"];
    {
      static std::map<std::string, int> seen;
      seen[ParseJson(Execute("look"))["screen"].is_string() ? ParseJson(Execute("look"))["screen"].get<std::string>()
                                                            : "-"]++;
      if (actions % 2000 == 0) {
        for (auto& [k, v] : seen) std::cout << k << "=" << v << " ";
        std::cout << " level " << now.maze << "/" << now.parking << " coins "
                  << Data::UserLocalData::Instance().CoinArchived << " skins " << now.babySkins.size() << "/"
                  << now.houseSkins.size() << "\n";
      }
    }
    if (restarted) {
      ASSERT_FALSE(Logged(kEscaped)) << data.Read("game.log");
    }
  }
  run.reset();
  {
    std::istringstream log(data.Read("game.log"));
    std::map<std::string, int> errs;
    for (std::string l; std::getline(log, l);)
      if (l.find("[error]") != std::string::npos && l.find("Pellor3rdLib") == std::string::npos &&
          l.find("failed to load") == std::string::npos && l.find("not exist") == std::string::npos)
        errs[l.substr(15, 100)]++;
    for (auto& [k, v] : errs) std::cout << v << " " << k << "\n";
  }
  EXPECT_FALSE(Logged(kEscaped)) << data.Read("game.log");
  std::cout << fmt::format(
      "{}: {} actions in {} minutes of play, up to maze level {} and yard level {}, with {} baby "
      "and {} house skins\n",
      GetParam(), actions, seconds / 60, earned.maze, earned.parking, earned.babySkins.size(),
      earned.houseSkins.size());
}

INSTANTIATE_TEST_SUITE_P(OnEachNetwork, Monkey, testing::Values("Admob", "Yandex", "Base"));

}  // namespace
