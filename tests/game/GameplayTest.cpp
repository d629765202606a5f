#include <algorithm>

#include "Scripts/Gameplay/Elements/GameElement/ThornElement.h"
#include "Scripts/Gameplay/NewModeElement/Player/Monster.h"
#include "Scripts/Gameplay/NewModeElement/Target/Door.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "engine/physics/Collider.h"
#include "tests/support/Boards.h"

namespace {

using namespace engine;
using Data::GameState;
using testing_support::MazeBoard;
using testing_support::ParkingBoard;
using testing_support::Piece;
using Strokes = std::vector<std::vector<Vec2>>;

class Maze : public testing_support::BoardGame {};
class Parking : public testing_support::BoardGame {};

struct MazeCase {
  const char* name;
  std::vector<std::string> picture;
  Strokes strokes;
  GameState outcome;
  friend void PrintTo(const MazeCase& row, std::ostream* out) { *out << row.name; }
};

class MazeOutcome : public Maze, public ::testing::WithParamInterface<MazeCase> {};

TEST_P(MazeOutcome, DrawnAndWalked) {
  PlayMaze(MazeBoard::FromPicture(GetParam().picture));
  for (const auto& stroke : GetParam().strokes) Stroke(stroke);
  EXPECT_EQ(Outcome(), GetParam().outcome);
}

// The walker starts at (0, -1), the home is at (0, 1).
INSTANTIATE_TEST_SUITE_P(
    Elements, MazeOutcome,
    ::testing::Values(
        MazeCase{
            "TheWayRoundAWallLeadsHome", {".H.", ".#.", ".P."}, {{{0, -1}, {-1, -1}, {-1, 1}, {0, 1}}}, GameState::Win},
        MazeCase{"AWallStopsTheLine", {".H.", ".#.", ".P."}, {{{0, -1}, {0, 1}}}, GameState::OnPlay},
        MazeCase{"ALineEndingBesideTheHomeIsAMiss",
                 {"..H", "...", ".P."},
                 {{{0, -1}, {0, 1}, {0.4f, 1}}},
                 GameState::OnPlay},
        MazeCase{"AShutGateStopsTheLine", {".H.", "#G#", ".P."}, {{{0, -1}, {0, 1}}}, GameState::OnPlay},
        MazeCase{"ItsButtonOpensTheGate",
                 {".H.", "#G#", "gP."},
                 {{{0, -1}, {-1, -1}}, {{-1, -1}, {0, -1}, {0, 1}}},
                 GameState::Win},
        MazeCase{"AButtonOfAnotherGateLeavesItShut",
                 {".H.", "#G#", "bP."},
                 {{{0, -1}, {-1, -1}}, {{-1, -1}, {0, -1}, {0, 1}}},
                 GameState::OnPlay},
        MazeCase{"TheDogsHoleLoses", {".H.", ".O.", ".P."}, {{{0, -1}, {0, 1}}}, GameState::Lose},
        MazeCase{"RisenThornsLose", {".H.", ".T.", ".P."}, {{{0, -1}, {0, 1}}}, GameState::Lose},
        MazeCase{"ACoinOnTheWayDoesNotStopTheWalker", {".H.", ".c.", ".P."}, {{{0, -1}, {0, 1}}}, GameState::Win}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Maze, ALineStopsAtAWallAndGoesOnFromItsLastPoint) {
  PlayMaze(MazeBoard::FromPicture({".H.", ".#.", ".P."}));
  const auto& line = LineOf(*Walker());
  PressAt({0, -1});
  for (float y = -0.9f; y <= 1; y += 0.1f) MoveTo({0, y});
  ASSERT_FALSE(line.empty());
  EXPECT_LT(line.back().y, -0.58f) << "short of the wall";
  const Vec2 stopped = line.back();
  MoveTo({0.9f, 1.2f});
  EXPECT_EQ(line.back(), stopped) << "a jump beyond the wall's corner is refused";
  MoveTo({-1, -0.9f});
  MoveTo({-1, 1});
  MoveTo({0, 1});
  Up();
  EXPECT_EQ(Outcome(), GameState::Win);
}

TEST_F(Maze, ThornsLoseOnlyWhileTheyAreUp) {
  for (const bool waitTillDown : {false, true}) {
    PlayMaze(MazeBoard::FromPicture({".H.", ".T.", ".P."}));
    const auto& thorns = *PieceOf("thorn").Get<Collider>();
    for (int i = 0; waitTillDown && thorns.IsEnabled() && i < 400; ++i) Wait(1.0 / 60);
    ASSERT_NE(thorns.IsEnabled(), waitTillDown);
    Draw({{0, -1}, {0, 1}});
    EXPECT_EQ(Outcome(), waitTillDown ? GameState::Win : GameState::Lose) << waitTillDown;
  }
}

struct GunCase {
  const char* id;
  Vec2 forward;
  friend void PrintTo(const GunCase& row, std::ostream* out) { *out << row.id; }
};

class Guns : public Maze, public ::testing::WithParamInterface<GunCase> {};

// The gun stands in the middle of a 5 x 5 board, the walker two cells in front of it.
TEST_P(Guns, ItsShotStartsClearOfItAndLosesTheLevel) {
  MazeBoard board = MazeBoard::FromPicture({".....", ".....", ".....", ".....", "....."});
  board.pieces = {{GetParam().id, {0, 0}}, {"player", 2.f * GetParam().forward + Vec2(0, 0.3f)}};
  PlayMaze(board);
  SceneObject& shot = *PieceOf(GetParam().id).Find("Projectile");
  Wait(0.1);
  ASSERT_TRUE(shot.IsShown()) << "the shot did not hit its own gun";
  EXPECT_GT(glm::dot(shot.Position(), GetParam().forward), 0.5f);
  EXPECT_NEAR(glm::length(shot.Position() - glm::dot(shot.Position(), GetParam().forward) * GetParam().forward), 0,
              1e-3f);
  EXPECT_EQ(Outcome(3), GameState::Lose);
  EXPECT_FALSE(shot.IsShown());
}

INSTANTIATE_TEST_SUITE_P(EveryDirection, Guns,
                         ::testing::Values(GunCase{"gun_top", {0, 1}}, GunCase{"gun_down", {0, -1}},
                                           GunCase{"gun_left", {-1, 0}}, GunCase{"gun_right", {1, 0}}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(Maze, ATeleportPutsTheWalkerOnItsPairAndNotBack) {
  PlayMaze(MazeBoard::FromPicture({"1.H", "...", "P.1"}));
  Stroke({{-1, -1}, {-1, 1}});
  Wait(1);
  EXPECT_EQ(Walker()->Object().Position(), Vec2(1, -1)) << "on the other gate";
  EXPECT_FALSE(Walker()->IsTargeting);
  EXPECT_TRUE(LineOf(*Walker()).empty());
  Stroke({{1, -1}, {1, 1}});
  EXPECT_EQ(Outcome(), GameState::Win);
}

TEST_F(Maze, APushedBoxSlidesUntilItMeetsSomethingSolidAndThenBarsLines) {
  PlayMaze(MazeBoard::FromPicture({".#.", "...", ".X.", ".P."}));
  SceneObject& box = PieceOf("box");
  Stroke({{0, -1.5f}, {0, 0.5f}});
  EXPECT_LT(Walker()->Object().Position().y, -0.5f - 0.38f) << "stopped at the box";
  Wait(2);
  const Vec2 stopped = box.Position();
  EXPECT_NEAR(stopped.x, 0, 1e-4f);
  EXPECT_NEAR(stopped.y, 0.92f - 0.38f, 0.06f) << "against the wall";
  Wait(1);
  EXPECT_EQ(box.Position(), stopped);

  PressAt(Walker()->Object().Position() + Vec2(0, 0.3f));
  MoveTo({0, 0});
  MoveTo({0, 0.5f});
  MoveTo({0, 1});
  EXPECT_LT(LineOf(*Walker()).back().y, stopped.y - 0.38f);
  Up();
  EXPECT_EQ(Outcome(1), GameState::OnPlay);
}

TEST_F(Maze, ACoinIsEatenOnceAndCountsForTheLevel) {
  PlayMaze(MazeBoard::FromPicture({".H.", ".c.", ".P."}));
  Draw({{0, -1}, {0, 1}});
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_EQ(Data::CacheGameStateData::Instance().CacheArchivedCoin, 10);
  Wait(1);
  EXPECT_TRUE(Pieces("Coin").empty());
}

TEST_F(Maze, ABonusLevelHasNoHomeAndIsWonByItsLastCoin) {
  PlayMaze(MazeBoard::FromPicture({"P..", "..."}, true));
  const auto& state = Data::CacheGameStateData::Instance();
  EXPECT_EQ(state.MaxCoinInBonusLevel, 6);
  Stroke({{-1, 0.5f}, {1, 0.5f}});
  EXPECT_EQ(State(), GameState::OnPlay);
  Draw({{1, 0.5f}, {1, -0.5f}, {-1, -0.5f}});
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_EQ(state.CacheArchivedCoin, 60);
  EXPECT_TRUE(Walker()->animHelper->Object().IsShown()) << "the walker stays to see the fireworks";
}

struct ParkingCase {
  const char* name;
  std::vector<Piece> pieces;
  Strokes strokes;
  GameState outcome;
  friend void PrintTo(const ParkingCase& row, std::ostream* out) { *out << row.name; }
};

class ParkingOutcome : public Parking, public ::testing::WithParamInterface<ParkingCase> {};

TEST_P(ParkingOutcome, AllSetOffTogether) {
  PlayParking({GetParam().pieces});
  for (const auto& stroke : GetParam().strokes) {
    std::vector<Vec2> points;
    for (Vec2 table : stroke) points.push_back(ParkingBoard::World(table));
    Draw(points);
  }
  EXPECT_EQ(Outcome(), GetParam().outcome);
}

const std::vector<Piece> kTwoMonsters{{"p_monster_blue", {2, 4}}, {"p_monster_red", {7, 4}}};
const Strokes kStraightUp{{{2, 4}, {2, 15}}, {{7, 4}, {7, 15}}};

std::vector<Piece> TwoMonstersAnd(std::vector<Piece> more) {
  more.insert(more.begin(), kTwoMonsters.begin(), kTwoMonsters.end());
  return more;
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ParkingOutcome,
    ::testing::Values(
        ParkingCase{"EachAtItsOwnDoorWins", TwoMonstersAnd({{"p_door_blue", {2, 15}}, {"p_door_red", {7, 15}}}),
                    kStraightUp, GameState::Win},
        ParkingCase{"ADoorForAllTakesAnyone", TwoMonstersAnd({{"p_door_all", {2, 15}}, {"p_door_red", {7, 15}}}),
                    kStraightUp, GameState::Win},
        ParkingCase{"AWrongDoorLoses", TwoMonstersAnd({{"p_door_red", {2, 15}}, {"p_door_blue", {7, 15}}}), kStraightUp,
                    GameState::Lose},
        ParkingCase{"MonstersThatMeetLose",
                    TwoMonstersAnd({{"p_door_red", {2, 15}}, {"p_door_blue", {7, 15}}}),
                    {{{2, 4}, {7, 15}}, {{7, 4}, {2, 15}}},
                    GameState::Lose},
        ParkingCase{"AShutGateLoses",
                    TwoMonstersAnd({{"p_door_blue", {2, 15}}, {"p_door_red", {7, 15}}, {"p_gate_1", {2, 10}}}),
                    kStraightUp, GameState::Lose},
        ParkingCase{
            "AGateOpenedOnTheWayLetsThrough",
            TwoMonstersAnd(
                {{"p_door_blue", {2, 15}}, {"p_door_red", {7, 15}}, {"p_gate_1", {2, 14}}, {"p_button_1", {7, 5}}}),
            kStraightUp, GameState::Win},
        ParkingCase{"AHoleLoses",
                    TwoMonstersAnd({{"p_door_blue", {2, 15}}, {"p_door_red", {7, 15}}, {"p_hole", {7, 10}}}),
                    kStraightUp, GameState::Lose},
        ParkingCase{"ALineNotEndingAtADoorIsErased",
                    TwoMonstersAnd({{"p_door_blue", {2, 15}}, {"p_door_red", {7, 15}}}),
                    {{{2, 4}, {2, 12}}, {{7, 4}, {7, 15}}},
                    GameState::OnPlay}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Parking, OnlyTheDoorsThatTakeTheMonsterLightUpWhileItIsDrawn) {
  PlayParking({TwoMonstersAnd({{"p_door_blue", {1, 15}}, {"p_door_red", {4, 15}}, {"p_door_all", {8, 15}}})});
  const auto arrowsShown = [] {
    std::vector<bool> shown;
    for (const char* door : {"p_door_blue", "p_door_red", "p_door_all"}) {
      shown.push_back(PieceOf(door).Get<Gameplay::NewModeElement::Target::Door>()->arrowObj->IsShown());
    }
    return shown;
  };
  PressAt(ParkingBoard::World({2, 4}));
  EXPECT_EQ(arrowsShown(), (std::vector<bool>{true, false, true}));
  Up();
  EXPECT_EQ(arrowsShown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
