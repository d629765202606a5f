/*
 * Plays the game's first two levels through its text commands, once for each advert network, and
 * follows the banner, the rewarded advert, the interstitial and the coins. The networks differ in
 * their button names and in how a reward is earned, which the table supplies, so that one test
 * body serves them all.
 */
#include <sstream>

#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "engine/resources/Json.h"
#include "engine/store/Files.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {

/// How a player gets through the adverts of one network.
struct Network {
  const char* name;
  const char* close;
  /// Earns a rewarded advert's reward once the advert is up.
  const char* rewardButton;
  /// Shown while the banner is on the screen.
  const char* bannerMark;
};

// GoogleTest finds this by its name and prints the network's name in place of the raw bytes of the
// struct.
void PrintTo(const Network& network, std::ostream* out) { *out << network.name; }

const Network kNetworks[] = {
    {"Admob", "Advert/close", nullptr, "unit-Banner/banner"},
    {"Yandex", "Advert/close", nullptr, "unit-Banner/banner"},
    {"Base", "FakeAd/close", "FakeAd/reward", "FakeBanner/descriptionTxt"},
};

/// The whole game with every advert on one network, chosen only by the settings asset.
class AdvertNetworks : public testing_support::Game, public testing::WithParamInterface<Network> {
 protected:
  // The choice is made here, before the test body calls Launch().
  void SetUp() override { PutEveryAdvertOn(GetParam().name); }

  Json Look() { return ParseJson(Execute("look")); }
  // A mark may be a button or a text, so both are searched.
  bool Sees(const std::string& name) {
    const auto buttons = Buttons();
    return std::ranges::count(buttons, name, &Target::name) > 0 || Texts().contains(name);
  }
  static int Coins() { return Data::UserLocalData::Instance().CoinArchived; }

  /// Plays the level's solution, and waits for its popup.
  void Solve(int level) {
    const auto file = fmt::format("{}/../tests/solutions/maze-{:02}.txt", app::ShippedAssets(), level);
    std::istringstream lines(ReadFile(file).value());
    // Each line of the solution is a command, and a refused one ends the solving there.
    for (std::string line; std::getline(lines, line);) ASSERT_FALSE(Execute(line).starts_with(R"({"ok":false)"));
    // Polls for up to 25 seconds of waiting, 100 times a quarter.
    for (int i = 0; i < 100 && Look()["screen"] != "WinPopup"; ++i) Wait(0.25);
    ASSERT_EQ(Look()["screen"], "WinPopup");
  }
};

TEST_P(AdvertNetworks, BannerRewardAndInterstitialPlayThrough) {
  const Network& network = GetParam();
  Launch();
  Wait(9);
  EXPECT_TRUE(Sees(network.bannerMark)) << "the banner is up from the start";

  Solve(1);
  EXPECT_TRUE(Look()["advert"].is_null()) << "the first level has no interstitial";
  EXPECT_EQ(Coins(), 50);
  Wait(4);
  Tap("WinPopup/watchAdsBtn");
  Wait(0.5);
  EXPECT_EQ(Look()["advert"], "Reward");
  EXPECT_EQ(Coins(), 50) << "nothing is paid before the reward";
  if (network.rewardButton) {
    // The second tap must not pay again: 50 coins for the level and one reward of 150 make the 200
    // checked below.
    Tap(network.rewardButton);
    Tap(network.rewardButton);
  } else {
    // Without a reward button, the reward is earned by letting the advert run.
    Wait(3.2);
  }
  Tap(network.close);
  Wait(4);
  EXPECT_TRUE(Look()["advert"].is_null());
  EXPECT_EQ(Coins(), 200) << "the reward is paid once";

  Tap("WinPopup/nextBtn");
  Wait(1.5);
  Solve(2);
  EXPECT_EQ(Look()["advert"], "Inter");
  Tap(network.close);
  Wait(1);
  EXPECT_TRUE(Look()["advert"].is_null());
  EXPECT_EQ(Look()["screen"], "WinPopup");
  // The second level adds 50 to the 200, and the interstitial adds nothing.
  EXPECT_EQ(Coins(), 250);
  EXPECT_TRUE(Sees(network.bannerMark));
  EXPECT_FALSE(Logged("error: ")) << data.Read("game.log");
}

// The prefix is left empty, so the tests are told apart by the network's name alone.
INSTANTIATE_TEST_SUITE_P(, AdvertNetworks, testing::ValuesIn(kNetworks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
