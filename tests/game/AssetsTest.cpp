/*
 * Checks that the assets which the sources and characters ask for exist and can be used. One test
 * scans the source folders for quoted asset names, completes the partial ones from the table in
 * Families(), and loads each result by the loader for its folder. The other loads every listed
 * character and compares its animations, skins and pictures with what is expected of it. Both end
 * in PictureFault(), which rasterises a picture, since a file may load and still show nothing.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Config/ShopItemParamList.h"
#include "Scripts/Managers/AtlasManager.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Svg.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/sound/Mixer.h"
#include "scenes/Scenes.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;
using Sfx = Config::ConstSfxName;

/// The folders of assets/ that code names pictures, clips, skeletons, tables and atlases in.
const std::regex kAssetName(
    R"re("((AD|Atlas|Audio|Backgrounds|Board|CSVData|Characters|Effects|Icons|Skeletons|UI)/[^"]*)")re");

// Matches lines that are a comment from their start, so names mentioned there aren't demanded. A
// comment after code on the same line is still searched.
const std::regex kComment(R"(^\s*//)");

/// Every name that the code builds from a part and a number, colour or look. A part that is missing here fails the
/// test, so that a new one can't go unchecked.
const std::map<std::string, Names, std::less<>>& Families() {
  static const Names kColours = {"red", "blue", "orange", "purple", "green"};
  static const Names kHues = {"green", "sun", "coral", "sky", "plum", "cream"};
  static const Names kSounds = {Sfx::CoolUIButton,       Sfx::Draw,   Sfx::CoinCollected, Sfx::WinPopup,
                                Sfx::LosePopup,          Sfx::Crash,  Sfx::FootStep,      Sfx::UnlockSkinPopup,
                                Sfx::MonsterAttack,      Sfx::SFXWin, Sfx::SFXWin2,       Sfx::RandomMonsterSound1,
                                Sfx::RandomMonsterSound2};
  // The doors come in the five colours and one more, so they need a list of their own.
  auto doors = kColours;
  doors.push_back("all");
  // A key has to equal the quoted text in the sources to the letter. That is why some families
  // stand here twice, with "{}" and without: either form may be written, and each is looked up by
  // itself.
  static const std::map<std::string, Names, std::less<>> kFamilies = {
      {"Board/gate_{}", {"1", "2", "3"}},
      {"Board/gate_open_{}", {"1", "2", "3"}},
      {"Board/teleport_{}", {"1", "2", "3", "4"}},
      {"Board/", {"button_1", "button_2", "button_3", "button_base"}},
      {"Board/Parking/", {"button_1", "button_2", "button_3", "button_base"}},
      {"Board/Parking/gate_{}", {"1", "2", "3"}},
      {"Board/Parking/door_{}", doors},
      {"Board/Parking/door_", doors},
      {"Skeletons/Monster_{}", kColours},
      {"Skeletons/Monster_", kColours},
      {"UI/button_", kHues},
      {"UI/ribbon_", {"coral", "plum", "sky"}},
      {"UI/tab_", {"on", "off"}},
      {"UI/level_", {"open", "locked", "reward", "bonus", "bonus_locked", "bonus_passed", "current"}},
      {"Audio/Sound/{}", kSounds},
      {"Audio/Music/{}", {Sfx::BackgroundMusic}},
      {"Atlas/", {Managers::AtlasManager::ToiletSkinAtlasName, Managers::AtlasManager::LineColorAtlasName}},
  };
  return kFamilies;
}

/// The asset names written in the game's sources, with every family expanded.
std::set<std::string> NamedInCode(std::vector<std::string>& unexpanded) {
  const std::filesystem::path root = LUMBRIE_SOURCE_DIR;
  std::set<std::string> names;
  for (const char* folder : {"app", "art", "engine", "platform", "scenes", "Scripts", "sdk"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      // Other files in these folders, such as scripts or data, are not searched.
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream file(entry.path());
      std::string text;
      for (std::string line; std::getline(file, line);) {
        if (!std::regex_search(line, kComment)) text += line + "\n";
      }
      // A name has to start right after an opening quote and runs to the next quote; the first
      // group is the name without the quotes.
      for (std::sregex_iterator match(text.begin(), text.end(), kAssetName), end; match != end; ++match) {
        std::string name = (*match)[1];
        // A name that ends in a slash or an underscore, or holds "{}", is completed at run time
        // and is no asset by itself.
        const bool isPart = name.ends_with('/') || name.ends_with('_') || name.find("{}") != std::string::npos;
        if (!isPart) {
          names.insert(name);
          continue;
        }
        const auto family = Families().find(name);
        if (family == Families().end()) {
          // Collected and not failed on the spot, so that one run reports all the unknown parts
          // together.
          unexpanded.push_back(name);
          continue;
        }
        const auto at = name.find("{}");
        for (const auto& member : family->second) {
          // Without "{}" the member goes at the end: "UI/tab_" gives "UI/tab_on" and "UI/tab_off".
          // Otherwise it takes the place of the two braces: "Board/gate_{}" gives "Board/gate_1".
          // The replacement works on a copy, as the name is needed again for the next member.
          names.insert(at == std::string::npos ? name + member : std::string(name).replace(at, 2, member));
        }
      }
    }
  }
  return names;
}

/// What the game asks of a skeleton: its animations, and the skins it puts on.
struct Character {
  std::string path;
  Names animations;
  Names skins;
};

// Both ends are included, so Numbers(0, 17) gives eighteen names, "0" to "17". If from is above
// to, the list is empty.
Names Numbers(int from, int to) {
  Names numbers;
  for (int n = from; n <= to; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}

// An empty list of skins asks for none; it doesn't say that the skeleton has none.
std::vector<Character> Characters() {
  std::vector<Character> characters = {
      {"Skeletons/Parent", {"Idle", "Move", "Win", "Lose"}, {}},
      {"Skeletons/Baby", {"Idle", "Win", "Lose"}, Numbers(0, 17)},
      {"Skeletons/Dog", {"Idle", "Attack"}, {}},
      {"Skeletons/Thorns", {"Up", "Down"}, {}},
  };
  for (const char* colour : {"red", "blue", "orange", "purple", "green"}) {
    characters.push_back({fmt::format("Skeletons/Monster_{}", colour), {"Idle", "Move", "Victory", "Lose"}, {}});
  }
  return characters;
}

/// The pieces that the animations put on, by index.
std::set<int> PiecesKeyed(const SkeletonData& data) {
  std::set<int> pieces;
  for (const auto& animation : data.animations) {
    for (const auto& slot : animation.slots) {
      for (const auto& key : slot.piece) {
        // The piece's index is stored as a number in x. A negative one stands for no piece, and
        // would be no valid index into a skin's pieces.
        if (key.value.x >= 0) pieces.insert(static_cast<int>(key.value.x));
      }
    }
  }
  return pieces;
}

/// Every picture that a skeleton file names, in its pieces and in its skins.
Names PicturesIn(const Json& file) {
  Names pictures;
  const auto add = [&](const Json& pieces) {
    for (const auto& piece : pieces) pictures.push_back(piece.at("picture"));
  };
  // A file without pieces or without skins falls back to an empty object and adds nothing.
  add(file.value("pieces", Json::object()));
  for (const auto& skin : file.value("skins", Json::object())) add(skin);
  return pictures;
}

/// Whether the picture rasterises to something that can be seen.
bool Shows(const Picture& picture) {
  // A quarter of the size is enough to find something visible, and means about a sixteenth of the
  // pixels.
  const Bitmap bitmap = RasteriseSvg(picture, 0.25f);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      // The top byte of a pixel is its alpha, so the first one that isn't fully transparent
      // settles it.
      if (bitmap.Row(y)[x] >> 24) return true;
    }
  }
  return false;
}

class Assets : public testing_support::Sandbox {
 protected:
  Assets() {
    StartEngine();
    // Fault() asks the tree for templates by name, so the scenes must be registered before any
    // name is checked.
    scenes::RegisterAll(App().Tree());
  }

  /// Loads the named asset as the game would; an empty text if it loads, else what is wrong.
  std::string Fault(const std::string& name) {
    if (name.starts_with("Skeletons/")) return SkeletonData::Load(name) ? "" : "no skeleton";
    if (name.starts_with("Audio/")) {
      const auto clip = App().Sound().LoadClip(name);
      // A clip that loads but has no length counts as a fault too.
      return clip && clip->seconds > 0 ? "" : "no clip";
    }
    if (name.starts_with("CSVData/")) return App().Assets().Read(name, ".csv") ? "" : "no table";
    if (name.starts_with("Atlas/")) return AtlasFault(name);
    // Templates share their folder names with pictures, so this comes before the picture check,
    // which would report a template's name as a missing picture.
    if (App().Tree().HasTemplate(name)) return "";
    return PictureFault(name);
  }
  static std::string PictureFault(const Picture& picture) {
    if (!picture) return "no picture";
    return Shows(picture) ? "" : "an empty picture";
  }
  /// Every skin of the shop has its card sprite, named by its id + 1.
  static std::string AtlasFault(const std::string& name) {
    const auto atlas = SpriteAtlas::Load(name);
    if (!atlas) return "no atlas";
    const auto& shop = Config::ShopItemParamList::Asset();
    const bool babies = name.ends_with(Managers::AtlasManager::ToiletSkinAtlasName);
    // The atlas's name decides which of the shop's two lists its sprites are counted against.
    const std::size_t count = (babies ? shop.toiletSkinItemList : shop.lineColorItemList).size();
    std::string fault;
    for (std::size_t id = 0; id < count; ++id) {
      // Ids count from 0 and sprites from 1, so a list of 18 skins needs the sprites "1" to "18".
      // The loop goes on after a fault, to name each bad sprite in one message.
      if (auto wrong = PictureFault(atlas->GetSprite(std::to_string(id + 1))); !wrong.empty()) {
        fault += fmt::format(" sprite {}: {};", id + 1, wrong);
      }
    }
    return fault;
  }
};

TEST_F(Assets, EveryNameInTheCodeLoads) {
  Names unexpanded;
  const auto names = NamedInCode(unexpanded);
  EXPECT_THAT(unexpanded, testing::IsEmpty()) << "Say in Families() what these parts of names are completed with";
  // Guards the loop below, which would pass without checking anything if the scan found no names.
  EXPECT_GT(names.size(), 100u);
  for (const auto& name : names) EXPECT_EQ(Fault(name), "") << name;
}

TEST_F(Assets, EveryCharacterHasItsAnimationsSkinsAndPieces) {
  for (const auto& character : Characters()) {
    SCOPED_TRACE(character.path);
    const auto data = SkeletonData::Load(character.path);
    // Stops the whole test at the first skeleton that doesn't load, as everything after it reads
    // the data.
    ASSERT_TRUE(data);
    Names animations;
    for (const auto& animation : data->animations) {
      animations.push_back(animation.name);
      EXPECT_GT(animation.duration, 0) << animation.name;
    }
    // A skeleton may have more animations than the game asks for, but not fewer; the same goes for
    // skins below.
    EXPECT_THAT(animations, testing::IsSupersetOf(character.animations));
    Names skins;
    for (const auto& skin : data->skins) skins.push_back(skin.name);
    EXPECT_THAT(skins, testing::IsSupersetOf(character.skins));
    for (const auto& skin : data->skins) {
      // Any skin may be worn during any animation, so each skin needs a picture for every piece
      // that some animation puts on. A skeleton without skins passes here, and its pictures are
      // checked below.
      for (int piece : PiecesKeyed(*data)) {
        EXPECT_TRUE(skin.pieces[piece].picture) << "skin " << skin.name << " lacks a piece that an animation shows";
      }
    }
    // Reads the file itself, so that pictures which no animation puts on are checked as well.
    for (const auto& picture : PicturesIn(*LoadJson(character.path))) EXPECT_EQ(PictureFault(picture), "") << picture;
  }
}

}  // namespace
