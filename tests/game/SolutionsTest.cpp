/*
 * Replays the recorded solutions with an imprecise hand, then plays levels carelessly, to check
 * that they can be won without precision but seldom without thought. Each test walks
 * SolutionFiles(), reads mode and number from the file name and starts that level. The first test
 * distorts the recorded strokes. The other two work out their own from the data of the level just
 * started, so the start has to come first, and hold the share of wins to a limit.
 */
#include <deque>
#include <iostream>
#include <map>
#include <numbers>
#include <random>
#include <regex>
#include <sstream>

#include "Scripts/Data/CacheGameStateData.h"
#include "tests/support/Levels.h"

namespace {

using engine::Vec2;
using LevelSystem::MazeMode::MazeModeLevelData;

/// Late and unsteady: the solutions as a hand would draw them.
constexpr double kLateStart = 0.3;
constexpr float kUnsteadiness = 0.05f;
/// The first maze level that is a puzzle, and the shares of levels that heedless strokes may win.
constexpr int kFirstPuzzle = 12;
// Each win is multiplied by the share and compared with the number of levels, so 3 allows one win
// in three and the 4 below one in four: with 10 yards, 2 wins pass (8) and 3 fail (12).
constexpr int kHeedlessMazeShare = 3;
constexpr int kStraightParkingShare = 4;
/// Where the yard's table positions lie on the board.
constexpr Vec2 kYardOrigin{4.5f, 9.5f};

// A number of 0 marks a file name that could not be read as a level.
struct Level {
  std::string mode;
  int number = 0;
};

Level LevelOf(const std::filesystem::path& file) {
  std::smatch match;
  // A named string, since the match keeps iterators into it and is read after the regex has run.
  const std::string name = file.filename().string();
  if (!std::regex_match(name, match, std::regex(R"((maze|parking)-(\d+)\.txt)"))) return {};
  return {match[1], std::stoi(match[2])};
}

std::vector<Vec2> Points(std::istringstream& words) {
  std::vector<Vec2> points;
  for (std::string word; words >> word;) {
    const auto comma = word.find(',');
    points.emplace_back(std::stof(word.substr(0, comma)), std::stof(word.substr(comma + 1)));
  }
  return points;
}

/// The shortest way through the cells from the parent to the home, heedless of everything but walls, blocks and guns.
std::vector<Vec2> HeedlessWay(const MazeModeLevelData& level) {
  std::map<std::pair<int, int>, int> cellAt;
  // Doubled and rounded, places half a unit apart get distinct whole keys that compare exactly:
  // (1.5, -2) becomes (3, -4). Neighbouring cells, one unit apart, therefore differ by 2, as in
  // kSteps.
  const auto key = [](Vec2 place) {
    return std::pair{static_cast<int>(std::lround(2 * place.x)), static_cast<int>(std::lround(2 * place.y))};
  };
  for (int i = 0; i < static_cast<int>(level.CellData.size()); ++i)
    cellAt[key({level.CellData[i].xPos, level.CellData[i].yPos})] = i;
  std::vector<bool> solid(level.CellData.size());
  int from = -1, to = -1;
  for (const auto& element : level.ElementData) {
    const int cell = cellAt.at(key({element.xPos, element.yPos}));
    if (element.elementID == "wall" || element.elementID.starts_with("gun_")) solid[cell] = true;
    if (element.elementID == "player") from = cell;
    if (element.elementID == "home") to = cell;
  }
  // Top, right, bottom, left, as the flags go; a wall on either side of an edge closes it.
  constexpr std::array<std::pair<int, int>, 4> kSteps{{{0, 2}, {2, 0}, {0, -2}, {-2, 0}}};
  // Holds each cell's predecessor and doubles as the visited mark, with -1 for not reached. The
  // start is its own predecessor, so the search never enters it again.
  std::vector<int> cameFrom(level.CellData.size(), -1);
  std::deque<int> queue{from};
  cameFrom[from] = from;
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    const auto [x, y] = key({level.CellData[cell].xPos, level.CellData[cell].yPos});
    for (int side = 0; side < 4; ++side) {
      const auto next = cellAt.find({x + kSteps[side].first, y + kSteps[side].second});
      if (next == cellAt.end() || level.CellData[cell].flags[side]) continue;
      const int neighbour = next->second;
      // (side + 2) % 4 is the same edge seen from the neighbour: right, 1, becomes left, 3. The
      // first arrival is kept, which in a breadth-first search is the shortest.
      if (level.CellData[neighbour].flags[(side + 2) % 4] || solid[neighbour] || cameFrom[neighbour] >= 0) continue;
      cameFrom[neighbour] = cell;
      queue.push_back(neighbour);
    }
  }
  std::vector<Vec2> way;
  if (cameFrom[to] < 0) return {};
  // Follows the predecessors back from the home, putting each cell in front, and stops after the
  // start, whose own predecessor would loop for ever.
  for (int cell = to; cell >= 0; cell = cell == from ? -1 : cameFrom[cell]) {
    way.insert(way.begin(), Vec2(level.CellData[cell].xPos, level.CellData[cell].yPos));
  }
  return way;
}

class Solutions : public testing_support::Levels {
 protected:
  /// Plays a solution begun late, with every point of every stroke pushed off in a random direction.
  bool SolveLateAndUnsteadily(const std::filesystem::path& file, std::mt19937& random) {
    std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
    Wait(kLateStart);
    std::istringstream lines(engine::ReadFile(file.string()).value());
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string command;
      words >> command;
      if (command != "draw") {
        const std::string answer = Execute(line);
        EXPECT_FALSE(answer.starts_with(R"({"ok":false)")) << line << ": " << answer;
        continue;
      }
      std::vector<Vec2> points = Points(words);
      for (Vec2& point : points) {
        // The direction is random but the length is not: every point lands 0.05 away from the
        // recorded one.
        const float towards = angle(random);
        point += kUnsteadiness * Vec2(std::cos(towards), std::sin(towards));
      }
      Draw(points);
    }
    return Won();
  }

  /// Draws the shortest stroke home at the level's start, and says whether it wins; nothing for a bonus level.
  std::optional<bool> PlayHeedlessly(int level) {
    StartAtLevel(level);
    const auto& board = *Data::CacheGameStateData::Instance().CurrentMazeModeLevelData;
    // An empty result keeps a bonus level out of the count, whereas false below counts as a level
    // not won.
    if (board.Bonus) return std::nullopt;
    // Where only a teleport leads home, no single stroke gets there.
    const std::vector<Vec2> way = HeedlessWay(board);
    if (way.size() < 2) return false;
    Draw(way);
    return Won();
  }
};

TEST_F(Solutions, EverySolutionWinsBegunLateAndDrawnUnsteadily) {
  // The fixed seed repeats the same pushes from run to run, and one generator serves all files, so
  // their offsets differ.
  std::mt19937 random(9);
  int levels = 0, wins = 0;
  for (const auto& file : SolutionFiles()) {
    const Level level = LevelOf(file);
    ASSERT_GT(level.number, 0) << file << " is not named after a level";
    Start(level.mode, level.number);
    const bool won = SolveLateAndUnsteadily(file, random);
    EXPECT_TRUE(won) << file.filename();
    ++levels;
    wins += won;
  }
  std::cout << fmt::format("Begun {} s late, with every point {} off: {} of {} solutions win\n", kLateStart,
                           kUnsteadiness, wins, levels);
  EXPECT_GT(levels, 0);
}

TEST_F(Solutions, TheShortestStrokeHomeWinsFewMazes) {
  // Without a win here, a low count below could just mean that the computed strokes never work.
  ASSERT_EQ(PlayHeedlessly(1), std::optional(true)) << "the first level is one straight stroke";
  int levels = 0, wins = 0;
  for (const auto& file : SolutionFiles()) {
    const Level level = LevelOf(file);
    if (level.mode != "maze" || level.number < kFirstPuzzle) continue;
    const std::optional<bool> won = PlayHeedlessly(level.number);
    if (!won) continue;
    if (*won) std::cout << fmt::format("The shortest stroke wins maze level {}\n", level.number);
    ++levels;
    wins += *won;
  }
  std::cout << fmt::format("The shortest stroke home wins {} of {} maze levels from {} on\n", wins, levels,
                           kFirstPuzzle);
  ASSERT_GT(levels, 0);
  EXPECT_LE(wins * kHeedlessMazeShare, levels);
}

TEST_F(Solutions, StraightLinesToTheDoorsWinFewYards) {
  int levels = 0, wins = 0;
  for (const auto& file : SolutionFiles()) {
    const Level level = LevelOf(file);
    if (level.mode != "parking") continue;
    StartInTheYardAt(level.number);
    std::vector<std::pair<std::string, Vec2>> monsters, doors;
    for (const auto& item : Data::CacheGameStateData::Instance().CurrentParkingModeLevelData->tileItemData) {
      const Vec2 place = Vec2(item.Position) - kYardOrigin;
      // The numbers are the lengths of the prefixes, which leaves the colour, or "all" for a door
      // that takes anyone.
      if (item.Id.starts_with("p_monster_")) monsters.emplace_back(item.Id.substr(10), place);
      if (item.Id.starts_with("p_door_")) doors.emplace_back(item.Id.substr(7), place);
    }
    // Each monster heads for its own door, or else for the nearest door that takes anyone.
    for (const auto& [colour, place] : monsters) {
      std::optional<Vec2> door;
      for (const auto& [kind, at] : doors) {
        if (kind == colour) door = at;
      }
      // Noted before the second loop, which sets the door itself: testing the door there would
      // stop at the first "all" door instead of comparing distances.
      const bool hasOwn = door.has_value();
      for (const auto& [kind, at] : doors) {
        if (!hasOwn && kind == "all" && (!door || glm::distance(place, at) < glm::distance(place, *door))) door = at;
      }
      ASSERT_TRUE(door) << "parking level " << level.number;
      Draw({place, *door});
    }
    const bool won = Won();
    // Only yard 1 has to be won this way; the others merely count towards the share.
    EXPECT_TRUE(won || level.number > 1) << "the first yard is two straight lines";
    if (won) std::cout << fmt::format("Straight lines win parking level {}\n", level.number);
    ++levels;
    wins += won;
  }
  std::cout << fmt::format("Straight lines win {} of {} parking levels\n", wins, levels);
  ASSERT_GT(levels, 0);
  EXPECT_LE(wins * kStraightParkingShare, levels);
}

}  // namespace
