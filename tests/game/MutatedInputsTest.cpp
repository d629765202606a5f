// Every file the game reads is damaged in seeded ways: bytes changed, cut short or repeated, and values swapped for
// ones of the wrong kind or out of all range. The game plays on each time; a file that can no longer be read as a
// whole is named in the log with the reason.
#include <random>
#include <regex>

#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "engine/resources/Json.h"
#include "engine/store/Files.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {

constexpr int kMutationsPerFile = 12;
constexpr const char* kEscaped = "[error] Exception in";
/// A row of a level table is read whole only when its level is built, and the board builder reports it.
constexpr const char* kDamagedLevel = "[error] Exception in building the level: ";

const char* const kHostileValues[] = {"-1", "0",  "1e300",    "-99999999999", "\"text\"", "null",
                                      "[]", "{}", "[-1,999]", "true",         "\"\"",     "2147483648"};

/// A file the game reads, where it lies, and what it says when it can't be read.
struct Input {
  const char* name;
  bool inDataFolder;
  /// What the log says of the file when it is unreadable as a whole.
  const char* mention;
};

void PrintTo(const Input& input, std::ostream* out) { *out << input.name; }

const Input kInputs[] = {
    {"prefs.json", true, "prefs.json"},
    {"remote_config.json", true, "remote_config.json"},
    {"ZIRK_Data.json", false, "ZIRK_Data"},
    {"MiscParam.json", false, "MiscParam"},
    {"ShopItemParamList.json", false, "ShopItemParamList"},
    {"CSVData/MazeGameplayLevel.csv", false, "MazeGameplayLevel"},
    {"CSVData/ParkingGameplayLevel.csv", false, "ParkingGameplayLevel"},
};

/// Each value of `json` in turn, leaves only.
void Leaves(Json& json, std::vector<Json*>& leaves) {
  if (json.is_structured()) {
    for (auto& child : json) Leaves(child, leaves);
  } else {
    leaves.push_back(&json);
  }
}

class MutatedInputs : public testing_support::Game, public testing::WithParamInterface<Input> {
 protected:
  /// The file as the game would find it, before any damage.
  std::string Original() {
    const std::string name = GetParam().name;
    if (name == "remote_config.json") {
      return R"({"inter_ad_capping_time":"30","open_ad_on_off":"true","first_level_show_ads":"3",)"
             R"("notification_capping_time":"0.5","show_normal_banner":"true","offline_play_on_off":"true"})";
    }
    if (name != "prefs.json") return ReadFile(app::ShippedAssets() + "/" + name).value();
    // A record of some play: a few levels, coins and skins.
    const Json user{{"CoinArchived", 420},
                    {"CurrentLevel", 4},
                    {"MaxLevelUnlock", 5},
                    {"OwnedToiletSkinIdList", {0, 2}},
                    {"OwnedLineColorIdList", {0, 1}},
                    {"CurrentUsingToiletSkinId", 2},
                    {"MaxLevelUnlockInNewMode", 3},
                    {"CurrentLimitedSkinId", 4},
                    {"FirstTimePlayGame", false}};
    return DumpJson({{"LD-UserLocalData", DumpJson(user)}});
  }

  std::string Damaged(const std::string& original, std::mt19937& random) {
    const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(random); };
    std::string text = original;
    switch (std::uniform_int_distribution(0, 5)(random)) {
      case 0:
        text[at(text.size() - 1)] = static_cast<char>(std::uniform_int_distribution(32, 126)(random));
        return text;
      case 1:
        return text.erase(at(text.size() - 1), 1 + at(20));
      case 2:
        return text.substr(0, at(text.size() - 1));
      case 3: {
        const std::size_t from = at(text.size() - 1);
        return text.insert(at(text.size()), text.substr(from, 1 + at(40)));
      }
      case 4: {
        // A number becomes something else.
        std::vector<std::pair<std::size_t, std::size_t>> numbers;
        const std::regex number("-?[0-9]+(\\.[0-9]+)?");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
          numbers.emplace_back(it->position(), it->length());
        }
        if (numbers.empty()) return text;
        const auto [position, length] = numbers[at(numbers.size() - 1)];
        return text.replace(position, length, kHostileValues[at(std::size(kHostileValues) - 1)]);
      }
      default:
        return WithHostileValue(text, random);
    }
  }

  /// One value of a JSON file, or of the record inside the saved store, of a wrong kind or out of range.
  std::string WithHostileValue(const std::string& text, std::mt19937& random) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return text;
    const bool isStore = json.contains("LD-UserLocalData");
    Json inner = isStore ? Json::parse(json["LD-UserLocalData"].get<std::string>()) : Json();
    Json& target = isStore ? inner : json;
    std::vector<Json*> leaves;
    Leaves(target, leaves);
    if (leaves.empty()) return text;
    *leaves[std::uniform_int_distribution<std::size_t>(0, leaves.size() - 1)(random)] = Json::parse(
        kHostileValues[std::uniform_int_distribution<std::size_t>(0, std::size(kHostileValues) - 1)(random)]);
    if (isStore) json["LD-UserLocalData"] = DumpJson(inner);
    return DumpJson(json);
  }

  /// A short session that touches what the file feeds: the loading, a level, a stroke, the shop.
  void Play() {
    Launch();
    Wait(8);
    for (const char* button : {"Advert/close", "LimitedSkinPopup/loseItBtn", "HomeScreen/playBtn"}) {
      Execute(std::string("tap ") + button);
      Wait(1.5);
    }
    Execute("draw 0,-2 0,2 1,2");
    Wait(4);
    for (const char* button : {"WinPopup/nextBtn", "InGameScreen/homeBtn", "HomeScreen/shopBtn",
                               "ShopScreen/houseSkinBtn", "ShopScreen/gachaBtn"}) {
      Execute(std::string("tap ") + button);
      Wait(1);
    }
    run.reset();
  }
};

TEST_P(MutatedInputs, TheGamePlaysOnAndNamesAFileItCanNotRead) {
  const Input& input = GetParam();
  const std::string original = Original();
  std::mt19937 random(std::hash<std::string>()(input.name) % 1000);
  for (int mutation = 0; mutation < kMutationsPerFile; ++mutation) {
    const std::string damaged = Damaged(original, random);
    (input.inDataFolder ? data : assets).Write(input.name, damaged);
    data.Write("game.log", "");
    Play();
    std::string log = data.Read("game.log");
    for (auto at = log.find(kDamagedLevel); at != std::string::npos; at = log.find(kDamagedLevel)) {
      log.erase(at, std::string_view(kDamagedLevel).size());
    }
    EXPECT_EQ(log.find(kEscaped), std::string::npos) << damaged << "\n" << log;
    const bool isJson = std::string_view(input.name).ends_with(".json");
    // The saved store is read as a whole; the values in its record are checked on their own.
    if (isJson && !Json::accept(damaged)) {
      EXPECT_NE(log.find(input.mention), std::string::npos) << "nothing said of the unreadable\n" << damaged;
    }
  }
}

using RemoteValues = testing_support::Game;

TEST_F(RemoteValues, OfTheWrongKindGiveWayToThePackagedDefaultsAndAreToldOfOnceARun) {
  Json settings = ParseJson(ReadFile(app::ShippedAssets() + "/ZIRK_Data.json").value());
  settings["FirebaseRemoteDatas"]["show_normal_banner"] = "false";
  settings["FirebaseRemoteDatas"]["notification_capping_time"] = "6";
  settings["FirebaseRemoteDatas"]["collap_1_ad_on_off"] = "sometimes";
  assets.Write("ZIRK_Data.json", DumpJson(settings));
  data.Write("remote_config.json", R"({"show_normal_banner":"maybe","notification_capping_time":"soon"})");
  const auto timesTold = [&](const std::string& key) {
    const std::string log = data.Read("game.log");
    const std::string line = "The remote value " + key + " can't be used";
    int count = 0;
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  };
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    data.Write("notifications.json", "[]");
    Launch();
    Wait(8);
    // A returning player meets the app-open advert first.
    Execute("tap Advert/close");
    Wait(4);
    const auto buttons = Buttons();
    EXPECT_EQ(std::ranges::count(buttons, "test-banner/banner", &Target::name), 0) << "the package hides the banner";
    const Json reminders = ParseJson(data.Read("notifications.json"));
    ASSERT_EQ(reminders.size(), 30u);
    const auto at = [&](int reminder) { return *DateTime::Parse(reminders[reminder]["fireTime"].get<std::string>()); };
    EXPECT_EQ(at(29) - at(0), 29 * 6 * 3600.0) << "six hours apart";
    EXPECT_EQ(timesTold("notification_capping_time"), 1) << "for thirty reminders";
    EXPECT_TRUE(
        Logged(R"(The remote value show_normal_banner can't be used (ConfigValue 'maybe' is not a boolean value);)"
               R"( it reads as "false")"));
    EXPECT_TRUE(Logged(R"(The remote value collap_1_ad_on_off can't be used (ConfigValue 'sometimes' is not a boolean)"
                       R"( value); it reads as "0")"))
        << "a default of the wrong kind can't stand in";
    EXPECT_FALSE(Logged(kEscaped));
  }
}

INSTANTIATE_TEST_SUITE_P(EachFile, MutatedInputs, testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::regex_replace(info.param.name, std::regex("\\W"), "_"); });

}  // namespace
