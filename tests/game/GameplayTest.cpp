/*
 * Plays small maze and parking boards by simulated touch and checks how the level ends and what is
 * left on the board. A board is built from a picture or a list of pieces and started, lines are
 * drawn with a finger, and the game state is then read back through the fixture or from the shared
 * game data. Maze strokes are given in world units, while parking strokes are in table coordinates
 * and are converted before they are drawn. Tables of cases cover the plain outcomes, and single
 * tests cover timing, rebuilding and touch handling. The tests of damaged data write the level
 * tables themselves, which has to happen before the level is started.
 */
#include <algorithm>

#include "Scripts/Gameplay/Elements/GameElement/GateElement.h"
#include "Scripts/Gameplay/Elements/GameElement/ThornElement.h"
#include "Scripts/Gameplay/NewModeElement/Player/Monster.h"
#include "Scripts/Gameplay/NewModeElement/Target/Door.h"
#include "Scripts/LevelSystem/Maze/MazeCell.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "engine/physics/Collider.h"
#include "engine/touch/TouchInput.h"
#include "tests/support/Boards.h"

namespace {

using namespace engine;
using Data::GameState;
using testing_support::MazeBoard;
using testing_support::ParkingBoard;
using testing_support::Piece;
using Strokes = std::vector<std::vector<Vec2>>;

// Goes through the signal instead of calling the level system, so the rebuild takes the path of
// whatever listens for it.
void Rebuild() { Utils::Pattern::Observer::Instance().Notify("ReGenerateLevelSignal"); }
// The four calls follow one another with no wait between them: the second clear meets a board
// already cleared, and the second rebuild one that has just been built.
void ClearTwiceAndRebuildTwice() {
  Data::CacheGameStateData::Instance().LevelSystem->ClearLevel();
  Data::CacheGameStateData::Instance().LevelSystem->ClearLevel();
  Rebuild();
  Rebuild();
}

// A fixture class of its own gives the maze tests their suite name; it adds nothing to the shared
// one.
class Maze : public testing_support::BoardGame {};
class Parking : public testing_support::BoardGame {};

// The first string of a picture is the top row. Cells are one unit apart and the board is centred
// on the origin, so the bottom middle of a 3 by 3 picture is (0, -1), and the cells of a 2 by 2
// one lie at plus and minus 0.5. Strokes use the same units.
struct MazeCase {
  const char* name;
  std::vector<std::string> picture;
  Strokes strokes;
  GameState outcome;
  // GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
  // instead of the raw bytes of the struct.
  friend void PrintTo(const MazeCase& row, std::ostream* out) { *out << row.name; }
};

class MazeOutcome : public Maze, public ::testing::WithParamInterface<MazeCase> {};

// The order of strokes matters: in the gate rows the first ends on the button at (-1, -1), and the
// second has to pick the walker up from there.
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
        MazeCase{"ALineEndingInACornerOfTheHomesCellIsAHit",
                 {".H.", "...", ".P."},
                 {{{0, -1}, {0.4f, 0.6f}}},
                 GameState::Win},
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

// The old gate's wall, shut again as the old board goes, must not linger on the new one.
TEST_F(Maze, AGateOpenedOnABoardThatIsRebuiltIsShutOnTheNewOneAndOpensThere) {
  // Looked up at each call, not kept in a variable, because the rebuild puts another gate on the
  // board and a kept pointer would still mean the old one.
  const auto gate = [] { return PieceOf("gate_1").Get<GamePlay::Elements::GameElement::GateElement>()->gate; };
  // The first stroke steps left on to the button; the second comes back and goes up through the
  // gate at (0, 0) to the home.
  const Strokes openAndGoThrough{{{0, -1}, {-1, -1}}, {{-1, -1}, {0, -1}, {0, 1}}};
  PlayMaze(MazeBoard::FromPicture({".H.", "#G#", "gP."}));
  Stroke(openAndGoThrough[0]);
  ASSERT_FALSE(gate()->IsShown()) << "the button opened it";
  Rebuild();
  Wait(0.1);
  EXPECT_TRUE(gate()->IsShown());
  // Both strokes are needed again: the new gate is shut and the new walker stands at the start.
  for (const auto& stroke : openAndGoThrough) Stroke(stroke);
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_FALSE(Logged("[error]"));
}

TEST_F(Maze, ALineStopsAtAWallAndGoesOnFromItsLastPoint) {
  PlayMaze(MazeBoard::FromPicture({".H.", ".#.", ".P."}));
  const auto& line = LineOf(*Walker());
  PressAt({0, -1});
  // Small steps let the line grow right up to the wall. The wall reaches 0.58 from its centre at
  // (0, 0), so the last point taken must lie below -0.58.
  for (float y = -0.9f; y <= 1; y += 0.1f) MoveTo({0, y});
  ASSERT_FALSE(line.empty());
  EXPECT_LT(line.back().y, -0.58f) << "short of the wall";
  // A copy, since the line goes on changing while the finger moves.
  const Vec2 stopped = line.back();
  // The end of this jump is clear of the wall, but the straight way to it from about (0, -0.6)
  // cuts through the wall. Checking the end point alone would let it pass.
  MoveTo({0.9f, 1.2f});
  EXPECT_EQ(line.back(), stopped) << "a jump beyond the wall's corner is refused";
  // The way round: at x = -1 the finger is clear of the wall's left edge at -0.58, and it turns in
  // to the home only above the wall.
  MoveTo({-1, -0.9f});
  MoveTo({-1, 1});
  MoveTo({0, 1});
  Up();
  EXPECT_EQ(Outcome(), GameState::Win);
}

TEST_F(Maze, TheWholeFigurePicksTheWalkerUpAndTheCellsBesideItDoNot) {
  PlayMaze(MazeBoard::FromPicture({"...", "...", ".P.", "..."}));
  const Vec2 feet = Walker()->Object().Position();
  // Offsets count from the feet, which stand 0.3 below the middle of the cell. So (0, 1.3) is the
  // middle of the cell above and (0, -0.7) that of the cell below, and both must miss. (0, 0.85)
  // already lies in the cell above but still touches the figure.
  for (const auto& [offset, picks] :
       {std::pair{Vec2(0, 0), true}, std::pair{Vec2(0, 0.85f), true}, std::pair{Vec2(-0.45f, 0.3f), true},
        std::pair{Vec2(0.45f, -0.25f), true}, std::pair{Vec2(0, 1.3f), false}, std::pair{Vec2(0.95f, 0.3f), false},
        std::pair{Vec2(0, -0.7f), false}}) {
    PressAt(feet + offset);
    // A short drag follows the press, so that a walker that was picked up has a line to show for
    // it.
    MoveTo(feet + offset + Vec2(0, -0.3f));
    EXPECT_EQ(!LineOf(*Walker()).empty(), picks) << offset.x << ", " << offset.y;
    Up();
    Wait(0.5);
    // The drag may have moved the walker; it is put back so that the next offset is measured from
    // the same spot.
    Walker()->Object().SetPosition(feet);
  }
}

TEST_F(Maze, TheWalkerFacesTheWayItWalksAndKeepsItGoingStraightUp) {
  PlayMaze(MazeBoard::FromPicture({"......", "......", "...P.."}));
  // The turn about the y axis: 180 when the walker goes left, 0 when it goes right. It is read 0.2
  // seconds into each walk, and the longer wait lets the walk end where the next stroke begins.
  const auto facing = [] { return Walker()->Object().Rotation().y; };
  Draw({{0.5f, -1}, {-2, -1}});
  Wait(0.2);
  EXPECT_EQ(facing(), 180);
  Wait(1);
  // Only 0.02 to the left over a climb of 2, too little sideways movement to count as a change of
  // direction.
  Draw({{-2, -1}, {-2.02f, 1}});
  Wait(0.2);
  EXPECT_EQ(facing(), 180) << "nearly straight up";
  Wait(1);
  Draw({{-2.02f, 1}, {2, 1}});
  Wait(0.2);
  EXPECT_EQ(facing(), 0);
}

TEST_F(Maze, ASecondFingerHoldsTheLineUntilItLifts) {
  PlayMaze(MazeBoard::FromPicture({".H.", "...", ".P."}));
  const auto& line = LineOf(*Walker());
  PressAt({0, -1});
  MoveTo({0, -0.5f});
  const std::size_t drawn = line.size();
  // The second finger is pressed straight on the touch input under number 1, since the fixture's
  // helpers move the first finger only. While it is down, moves of the first must add no point.
  App().Touches().Press(1, Camera::Main()->WorldToScreen() * Vec2(-1, 1));
  MoveTo({0, 0});
  MoveTo({0, 0.5f});
  EXPECT_EQ(line.size(), drawn);
  App().Touches().Release(1);
  // One frame passes so that the game notices the release before the first finger moves on.
  Frames(1);
  MoveTo({0, 1});
  EXPECT_EQ(line.back(), Vec2(0, 1)) << "on towards the finger that stayed";
  Up();
  EXPECT_EQ(Outcome(), GameState::Win);
}

TEST_F(Maze, ALineGoesOnUnderTheInterfaceButATouchBegunThereDrawsNothing) {
  MazeBoard board = MazeBoard::FromPicture({"P", "."});
  // A cell without flags shows no edges, which leaves the way from the walker to the button open
  // for the line.
  for (auto& cell : board.cells) cell.flags = {};
  PlayMaze(board);
  const auto buttons = Buttons();
  const auto home = std::ranges::find(buttons, "InGameScreen/homeBtn", &Target::name);
  ASSERT_NE(home, buttons.end());
  // The button is known by its pixel and the line by world points, so the pixel is converted
  // before the two are compared.
  const Vec2 underHome = Camera::Main()->ScreenToWorld(home->pixel);
  const auto& line = LineOf(*Walker());
  PressAt({0, 0.5f});
  Move(home->pixel);
  EXPECT_LT(glm::distance(line.back(), underHome), 1e-3f);
  Up();
  Wait(2);
  // The second half only means something if it starts without a line, hence the assertion.
  ASSERT_TRUE(line.empty());

  // Puts the button 0.3 above the walker's feet, well inside the figure. A press there would pick
  // the walker up if the button were not in the way, so an empty line shows that the interface
  // took the touch.
  Walker()->Object().SetPosition(underHome - Vec2(0, 0.3f));
  Down(home->pixel);
  MoveTo(underHome + Vec2(0.5f, -1));
  EXPECT_TRUE(line.empty());
  // Leaving the button with the finger still down must not start a line either: what counts is
  // where the touch began.
  MoveTo({0, -0.5f});
  Up();
  EXPECT_TRUE(line.empty());
}

TEST_F(Maze, ThornsLoseOnlyWhileTheyAreUp) {
  for (const bool waitTillDown : {false, true}) {
    PlayMaze(MazeBoard::FromPicture({".H.", ".T.", ".P."}));
    const auto& thorns = *PieceOf("thorn").Get<Collider>();
    // Steps a frame at a time until the thorns' collider goes off, for at most 400 frames, about
    // 6.7 seconds. In the first round the condition is false from the start, and the walk begins
    // with the thorns up.
    for (int i = 0; waitTillDown && thorns.IsEnabled() && i < 400; ++i) Wait(1.0 / 60);
    // Guards both rounds: thorns up in the first, down in the second. A wait that ran out of
    // frames fails here and not as a puzzling outcome.
    ASSERT_NE(thorns.IsEnabled(), waitTillDown);
    Draw({{0, -1}, {0, 1}});
    EXPECT_EQ(Outcome(), waitTillDown ? GameState::Win : GameState::Lose) << waitTillDown;
  }
}

// The direction is a unit vector, which the test uses both to place the walker and to measure the
// shot's path.
struct GunCase {
  const char* id;
  Vec2 forward;
  friend void PrintTo(const GunCase& row, std::ostream* out) { *out << row.id; }
};

class Guns : public Maze, public ::testing::WithParamInterface<GunCase> {};

// The gun stands in the middle of a 5 x 5 board, the walker two cells in front of it.
TEST_P(Guns, ItsShotStartsClearOfItAndLosesTheLevel) {
  MazeBoard board = MazeBoard::FromPicture({".....", ".....", ".....", ".....", "....."});
  // The picture only supplies 25 empty cells; its list of pieces is replaced here.
  board.pieces = {{GetParam().id, {0, 0}}, {"player", 2.f * GetParam().forward + Vec2(0, 0.3f)}};
  PlayMaze(board);
  SceneObject& shot = *PieceOf(GetParam().id).Find("Projectile");
  Wait(0.1);
  ASSERT_TRUE(shot.IsShown()) << "the shot did not hit its own gun";
  EXPECT_GT(glm::dot(shot.Position(), GetParam().forward), 0.5f);
  // The gun is at the origin, so taking away the part of the position along the firing direction
  // leaves the sideways drift. For gun_top a shot at (0, y) gives (0, y) - y * (0, 1), which is
  // zero.
  EXPECT_NEAR(glm::length(shot.Position() - glm::dot(shot.Position(), GetParam().forward) * GetParam().forward), 0,
              1e-3f);
  EXPECT_EQ(Outcome(3), GameState::Lose);
  EXPECT_FALSE(shot.IsShown());
}

// The piece ids double as test names, which GoogleTest requires to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryDirection, Guns,
                         ::testing::Values(GunCase{"gun_top", {0, 1}}, GunCase{"gun_down", {0, -1}},
                                           GunCase{"gun_left", {-1, 0}}, GunCase{"gun_right", {1, 0}}),
                         [](const auto& info) { return std::string(info.param.id); });

// The shot crosses the board in under a second and hides at the hedge; the walker stands out of its way. Each look
// comes a tenth of a second after a shot is due.
TEST_F(Maze, AGunFiresAtOnceAndEveryFiveSecondsAndAfreshEachTimeItIsShown) {
  MazeBoard board = MazeBoard::FromPicture({".....", ".....", ".....", ".....", "....."});
  board.pieces = {{"gun_right", {0, 0}}, {"player", {-2, 2.3f}}};
  PlayMaze(board);
  SceneObject& gun = PieceOf("gun_right");
  SceneObject& shot = *gun.Find("Projectile");
  const Vec2 muzzle = gun.Find("SpawnPoint")->Position();
  // Being shown is not enough, as an older shot could still be flying; it must also be within half
  // a unit of the muzzle.
  const auto firedJustNow = [&] { return shot.IsShown() && glm::length(shot.Position() - muzzle) < 0.5f; };
  for (int shown = 0; shown < 2; ++shown) {
    EXPECT_TRUE(firedJustNow()) << "at once, " << shown;
    for (int reload = 0; reload < 2; ++reload) {
      // Counted from the moment the gun appears, the looks come at 0.1, 4.5, 5.1, 9.5 and 10.1
      // seconds: just before and just after the shots due at 5 and 10.
      Wait(4.4);
      EXPECT_FALSE(shot.IsShown()) << "hidden at the hedge until the next shot, " << shown;
      Wait(0.6);
      EXPECT_TRUE(firedJustNow()) << "five seconds later, " << shown;
    }
    Wait(1);
    gun.SetActive(false);
    // The gun is hidden at about 11.1 seconds and shown again at 19.1. A clock that had run on
    // meanwhile would fire at 20, so a shot at once proves that the count starts afresh.
    Wait(8);
    gun.SetActive(true);
    Wait(0.1);
  }
  EXPECT_EQ(State(), GameState::OnPlay);
}

TEST_F(Maze, ALineErasedUnderTheFingerWhenTheLevelIsLostStaysErased) {
  PlayMaze(MazeBoard::FromPicture({"..#..", "..#..", ">.P..", ".....", "....."}));
  PressAt({0, 0});
  // Keeps the finger moving among six nearby points so that the line is still being drawn when the
  // shot arrives. The limit of 120 moves ends the loop if no shot hits.
  for (int i = 0; i < 120 && State() == GameState::OnPlay; ++i) MoveTo(Vec2(0.5f, -1) + 0.3f * Vec2(i % 2, i % 3));
  ASSERT_EQ(State(), GameState::Lose) << "shot while drawing";
  // The finger has not been lifted since the loss, so these moves belong to the same touch and
  // would extend the line if the stroke were still alive.
  for (const Vec2 point : {Vec2(1, 1), Vec2(0, 2), Vec2(-1, 2), Vec2(-1.5f, 0.5f)}) {
    MoveTo(point);
    EXPECT_TRUE(LineOf(*Walker()).empty());
  }
  Up();
}

// A lost walker stands hidden where it fell, a winner hidden on its home: neither may be led to another end.
TEST_F(Maze, OnceTheLevelIsDecidedTheWalkerCanNotBeDrawnAgain) {
  struct Row {
    const char* name;
    std::vector<std::string> picture;
    std::vector<Vec2> deciding;
    GameState decided;
    /// Where a second stroke from the walker goes.
    Vec2 then;
  };
  // In the first row the walker falls into the hole at (-0.5, -0.5) and is then drawn towards the
  // home above it. In the second it reaches the home at (-0.5, 0.5) and is then drawn towards the
  // hole at (0.5, 0.5).
  for (const Row& row :
       {Row{"lost, then led home", {"H.", "OP"}, {{0.5f, -0.5f}, {-0.5f, -0.5f}}, GameState::Lose, {-0.5f, 0.5f}},
        Row{"home, then led into the hole",
            {"HO", ".P"},
            {{0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0.5f}},
            GameState::Win,
            {0.5f, 0.5f}}}) {
    PlayMaze(MazeBoard::FromPicture(row.picture));
    Draw(row.deciding);
    ASSERT_EQ(Outcome(), row.decided) << row.name;
    const Vec2 feet = Walker()->Object().Position();
    // The press lands 0.3 above the feet, on the figure, where a walker still in play would be
    // picked up.
    Draw({feet + Vec2(0, 0.3f), row.then});
    Wait(1);
    EXPECT_EQ(State(), row.decided) << row.name;
    // The state alone could stay the same although the walker moved, so its position is compared
    // too.
    EXPECT_EQ(Walker()->Object().Position(), feet) << row.name;
  }
}

TEST_F(Maze, ATeleportPutsTheWalkerOnItsPairAndNotBack) {
  PlayMaze(MazeBoard::FromPicture({"1.H", "...", "P.1"}));
  // Leads on to the gate at (-1, 1); its pair is at (1, -1), below the home.
  Stroke({{-1, -1}, {-1, 1}});
  Wait(1);
  EXPECT_EQ(Walker()->Object().Position(), Vec2(1, -1)) << "on the other gate";
  // Standing on the second gate must not send the walker back, and the rest of the old line must
  // not lead it on from there.
  EXPECT_FALSE(Walker()->IsTargeting);
  EXPECT_TRUE(LineOf(*Walker()).empty());
  Stroke({{1, -1}, {1, 1}});
  EXPECT_EQ(Outcome(), GameState::Win);
}

TEST_F(Maze, APushedBoxSlidesUntilItMeetsSomethingSolidAndThenBarsLines) {
  PlayMaze(MazeBoard::FromPicture({".#.", "...", ".X.", ".P."}));
  SceneObject& box = PieceOf("box");
  Stroke({{0, -1.5f}, {0, 0.5f}});
  // The box is centred at -0.5 and reaches 0.38 each way, so its lower edge is at -0.88 and the
  // walker must stay below that.
  EXPECT_LT(Walker()->Object().Position().y, -0.5f - 0.38f) << "stopped at the box";
  Wait(2);
  const Vec2 stopped = box.Position();
  EXPECT_NEAR(stopped.x, 0, 1e-4f);
  // The wall is centred at 1.5 and reaches 0.58, so its lower edge is at 0.92. A box touching it
  // has its centre 0.38 lower, at 0.54.
  EXPECT_NEAR(stopped.y, 0.92f - 0.38f, 0.06f) << "against the wall";
  Wait(1);
  EXPECT_EQ(box.Position(), stopped);

  PressAt(Walker()->Object().Position() + Vec2(0, 0.3f));
  MoveTo({0, 0});
  MoveTo({0, 0.5f});
  MoveTo({0, 1});
  // The line must end below the box's lower edge at its new place, about 0.16.
  EXPECT_LT(LineOf(*Walker()).back().y, stopped.y - 0.38f);
  Up();
  EXPECT_EQ(Outcome(1), GameState::OnPlay);
}

TEST_F(Maze, ACoinIsEatenOnceAndCountsForTheLevel) {
  PlayMaze(MazeBoard::FromPicture({".H.", ".c.", ".P."}));
  Draw({{0, -1}, {0, 1}});
  EXPECT_EQ(Outcome(), GameState::Win);
  // One coin is worth 10 here; a coin counted twice would show as 20.
  EXPECT_EQ(Data::CacheGameStateData::Instance().CacheArchivedCoin, 10);
  Wait(1);
  EXPECT_TRUE(Pieces("Coin").empty());
}

TEST_F(Maze, ABonusLevelHasNoHomeAndIsWonByItsLastCoin) {
  PlayMaze(MazeBoard::FromPicture({"P..", "..."}, true));
  const auto& state = Data::CacheGameStateData::Instance();
  // The board has two rows of three cells, and each cell holds a coin, the walker's own included.
  EXPECT_EQ(state.MaxCoinInBonusLevel, 6);
  // Clears the top row only. With three coins left the level must still be open; the next stroke
  // takes the lower row and brings the total to 6 * 10.
  Stroke({{-1, 0.5f}, {1, 0.5f}});
  EXPECT_EQ(State(), GameState::OnPlay);
  Draw({{1, 0.5f}, {1, -0.5f}, {-1, -0.5f}});
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_EQ(state.CacheArchivedCoin, 60);
  EXPECT_TRUE(Walker()->animHelper->Object().IsShown()) << "the walker stays to see the fireworks";
}

// Pieces and strokes are both in the parking table's coordinates, not in world units, so a row can
// be read as columns and rows.
struct ParkingCase {
  const char* name;
  std::vector<Piece> pieces;
  Strokes strokes;
  GameState outcome;
  friend void PrintTo(const ParkingCase& row, std::ostream* out) { *out << row.name; }
};

class ParkingOutcome : public Parking, public ::testing::WithParamInterface<ParkingCase> {};

// The lines are drawn one after another without waiting for a walk, because the monsters stay put
// until each of them has a line to a door.
TEST_P(ParkingOutcome, AllSetOffTogether) {
  PlayParking({GetParam().pieces});
  for (const auto& stroke : GetParam().strokes) {
    std::vector<Vec2> points;
    for (Vec2 table : stroke) points.push_back(ParkingBoard::World(table));
    Draw(points);
  }
  EXPECT_EQ(Outcome(), GetParam().outcome);
}

// Blue stands in column 2 and red in column 7. The usual strokes take each straight up its own
// column to row 15, so most cases differ only in what stands along those columns.
const std::vector<Piece> kTwoMonsters{{"p_monster_blue", {2, 4}}, {"p_monster_red", {7, 4}}};
const Strokes kStraightUp{{{2, 4}, {2, 15}}, {{7, 4}, {7, 15}}};

std::vector<Piece> TwoMonstersAnd(std::vector<Piece> more) {
  more.insert(more.begin(), kTwoMonsters.begin(), kTwoMonsters.end());
  return more;
}

// Where two monsters cross, their doors are right and their paths equally long, so they are both
// at (4.5, 9.5) at the same time and only the meeting can lose. In the case with the button, red
// steps on it after one unit while blue needs ten to reach the gate, which is open by then. In the
// last two cases one line is erased, so nobody sets off and the level stays open.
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
        ParkingCase{"EveryColourAtItsOwnDoorWins",
                    {{"p_monster_blue", {0, 3}},
                     {"p_monster_red", {2, 3}},
                     {"p_monster_purple", {4, 3}},
                     {"p_monster_orange", {6, 3}},
                     {"p_monster_green", {8, 3}},
                     {"p_door_blue", {0, 15}},
                     {"p_door_red", {2, 15}},
                     {"p_door_purple", {4, 15}},
                     {"p_door_orange", {6, 15}},
                     {"p_door_green", {8, 15}}},
                    {{{0, 3}, {0, 15}}, {{2, 3}, {2, 15}}, {{4, 3}, {4, 15}}, {{6, 3}, {6, 15}}, {{8, 3}, {8, 15}}},
                    GameState::Win},
        ParkingCase{"ADoorThatIsTakenErasesTheLine",
                    TwoMonstersAnd({{"p_door_all", {2, 15}}, {"p_door_red", {7, 15}}}),
                    {{{2, 4}, {2, 15}}, {{7, 4}, {2, 15}}},
                    GameState::OnPlay},
        ParkingCase{"ALineNotEndingAtADoorIsErased",
                    TwoMonstersAnd({{"p_door_blue", {2, 15}}, {"p_door_red", {7, 15}}}),
                    {{{2, 4}, {2, 12}}, {{7, 4}, {7, 15}}},
                    GameState::OnPlay}),
    [](const auto& info) { return std::string(info.param.name); });

// Every monster has its line once the walks begin; these two lose while still free.
TEST_F(Parking, MonstersThatStandTouchingLoseAtOnceAndCanNotThenBeDrawn) {
  PlayParking(
      {{{"p_monster_blue", {2, 8}}, {"p_monster_red", {2.6f, 8}}, {"p_door_blue", {2, 12}}, {"p_door_red", {5, 12}}}});
  // No stroke has been drawn yet: standing 0.6 apart in the same row is enough to lose.
  ASSERT_EQ(State(), GameState::Lose);
  for (const char* id : {"p_monster_blue", "p_monster_red"}) {
    const Vec2 at = PieceOf(id).Position();
    PressAt(at);
    MoveTo(at + Vec2(0, 0.5f));
    MoveTo(at + Vec2(0, 1));
    // The monsters overlap, so a press meant for one could pick up the other; both lines are
    // checked after each press.
    for (const char* monster : {"p_monster_blue", "p_monster_red"}) {
      EXPECT_TRUE(LineOf(*PieceOf(monster).Get<Gameplay::NewModeElement::Player::Monster>()).empty()) << id;
    }
    Up();
  }
}

TEST_F(Parking, OnlyTheDoorsThatTakeTheMonsterLightUpWhileItIsDrawn) {
  PlayParking({TwoMonstersAnd({{"p_door_blue", {1, 15}}, {"p_door_red", {4, 15}}, {"p_door_all", {8, 15}}})});
  // Gives the arrows in the fixed order blue, red, all, which the expected lists below follow.
  const auto arrowsShown = [] {
    std::vector<bool> shown;
    for (const char* door : {"p_door_blue", "p_door_red", "p_door_all"}) {
      shown.push_back(PieceOf(door).Get<Gameplay::NewModeElement::Target::Door>()->arrowObj->IsShown());
    }
    return shown;
  };
  // The press alone must light the doors, before any line exists. For the blue monster those are
  // the blue door and the one for all.
  PressAt(ParkingBoard::World({2, 4}));
  EXPECT_EQ(arrowsShown(), (std::vector<bool>{true, false, true}));
  Up();
  EXPECT_EQ(arrowsShown(), (std::vector<bool>{false, false, false}));
}

class BadBoards : public testing_support::BoardGame {
 protected:
  // Asks the running game through its look command and searches the list of shown names for an
  // exact match.
  bool IsShown(const std::string& screen) {
    const auto shown = engine::ParseJson(Execute("look"))["shown"].get<std::vector<std::string>>();
    return std::ranges::count(shown, screen) > 0;
  }
};

TEST_F(BadBoards, AnIdWithNoTemplateIsLoggedAndSkipped) {
  PlayMaze(MazeBoard::FromPicture({".H.", ".?.", ".P."}));
  // The unknown piece lay at (0, 0), right on this line, so winning shows that nothing was left
  // there to stop the walker.
  Draw({{0, -1}, {0, 1}});
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_TRUE(Logged("There is no template Maze/LevelObjectives/no_such_piece"));

  PlayParking({TwoMonstersAnd({{"p_door_blue", {2, 15}}, {"p_door_red", {7, 15}}, {"p_no_such_piece", {4, 9}}})});
  for (const auto& stroke : kStraightUp) Draw({ParkingBoard::World(stroke[0]), ParkingBoard::World(stroke[1])});
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_TRUE(Logged("There is no template Parking/Prefabs/Item/p_no_such_piece"));
}

TEST_F(BadBoards, AnUnreadableRowIsLoggedAndThePlayerCanStillLeaveTheLevel) {
  // A good set of cells, so that the rows below can spoil one part at a time. It must outlive
  // them, as they hold bare pointers into it.
  const std::string cells = MazeBoard::FromPicture({"..."}).Cells().dump();
  struct Row {
    const char* cells;
    const char* elements;
    const char* size;
  };
  // One fault in each row: cells cut off in the middle, an element id that is a number, a position
  // that is text, a size that is not a pair of numbers, and flags that are not a list.
  for (const Row& row : {Row{"[{\"flags\":[tr", "[]", "1,3"}, Row{cells.c_str(), R"([{"elementID":5}])", "1,3"},
                         Row{cells.c_str(), R"([{"elementID":"player","xPos":"left"}])", "1,3"},
                         Row{cells.c_str(), "[]", "three"}, Row{R"([{"flags":"yes"}])", "[]", "1,3"}}) {
    assets.Write("CSVData/MazeGameplayLevel.csv",
                 testing_support::MazeTable(row.cells, row.elements, row.size, false, kMazeLevel));
    StartMaze();
    EXPECT_TRUE(Logged("building the level")) << row.cells << " " << row.elements << " " << row.size;
    // A failed build must not leave half a board behind.
    EXPECT_TRUE(Pieces("cell").empty());
    Tap("InGameScreen/homeBtn");
    Wait(1);
    EXPECT_TRUE(IsShown("HomeScreen"));
  }
  assets.Write("CSVData/ParkingGameplayLevel.csv",
               testing_support::ParkingTable(R"([{"Id":"p_wall","Position":7}])", kParkingLevel));
  StartParking();
  Tap("InGameScreen/homeBtn");
  Wait(1);
  EXPECT_TRUE(IsShown("HomeScreen"));
}

TEST_F(BadBoards, FlagsThatAreNotFourLongDoNoHarm) {
  MazeBoard board = MazeBoard::FromPicture({".H.", "...", ".P."});
  Json cells = board.Cells();
  // The three cells get one flag, none and seven. Missing flags count as false, and those after
  // the fourth are ignored.
  cells[0]["flags"] = {true};
  cells[1]["flags"] = Json::array();
  cells[2]["flags"] = {false, true, false, false, true, true, false};
  assets.Write("CSVData/MazeGameplayLevel.csv",
               testing_support::MazeTable(cells.dump(), board.Elements().dump(), "3,3", false, kMazeLevel));
  StartMaze();
  // Lists which of a cell's edges are shown, in the order of its flags.
  const auto edges = [](std::size_t cell) {
    std::vector<bool> shown;
    for (const auto& edge : Pieces("cell").at(cell)->Get<LevelSystem::Maze::MazeCell>()->edges) {
      shown.push_back(edge->IsShown());
    }
    return shown;
  };
  EXPECT_EQ(edges(0), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(edges(1), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(edges(2), (std::vector<bool>{false, true, false, false}));
  Draw({{0, -1}, {0, 1}});
  EXPECT_EQ(Outcome(), GameState::Win);
}

TEST_F(Maze, ABoardRebuiltTwiceUnderTheFingerOrUnderTheWalkerLeavesNothingBehind) {
  PlayMaze(MazeBoard::FromPicture({".H.", "...", ".P."}));
  // The count of a freshly built board; an object surviving from an old board would make the later
  // count larger.
  const std::size_t objects = LevelSystem::MazeMode::MazeLevelSystem::Instance().LevelGameObjects().size();
  PressAt({0, -1});
  MoveTo({0, -0.5f});
  // The finger is still down here. The moves that follow belong to a touch begun on the old board
  // and must not draw on the new one.
  ClearTwiceAndRebuildTwice();
  MoveTo({0, 0});
  MoveTo({0, 1});
  Up();
  Wait(1);
  EXPECT_EQ(LevelSystem::MazeMode::MazeLevelSystem::Instance().LevelGameObjects().size(), objects);
  ASSERT_EQ(Pieces("player").size(), 1u);
  EXPECT_TRUE(LineOf(*Walker()).empty());
  EXPECT_FALSE(Walker()->IsTargeting);
  // The starting place again: the feet are 0.3 below the middle of the cell at (0, -1).
  EXPECT_EQ(Walker()->Object().Position(), Vec2(0, -1.3f));

  Draw({{0, -1}, {0, 0.5f}, {0, 1}});
  // Long enough for the walker to set off but not to arrive, so the board is replaced in the
  // middle of a walk.
  Wait(0.3);
  ClearTwiceAndRebuildTwice();
  EXPECT_EQ(Outcome(2), GameState::OnPlay) << "the walker of the old board won the new one";
  Draw({{0, -1}, {0, 1}});
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_FALSE(Logged("[error]"));
}

TEST_F(Parking, ABoardRebuiltTwiceInAFrameCountsEachMonsterOnce) {
  PlayParking({TwoMonstersAnd({{"p_door_blue", {2, 15}}, {"p_door_red", {7, 15}}})});
  PressAt(ParkingBoard::World({2, 4}));
  MoveTo(ParkingBoard::World({2, 5}));
  ClearTwiceAndRebuildTwice();
  MoveTo(ParkingBoard::World({2, 6}));
  Up();
  Wait(0.5);
  // Two rebuilds in a row must not leave two sets of monsters.
  EXPECT_EQ(Pieces("p_monster_blue").size(), 1u);

  Draw({ParkingBoard::World({2, 4}), ParkingBoard::World({2, 15})});
  Wait(1);
  // Setting off depends on the number of monsters. Were too few counted, blue would leave now with
  // only its own line drawn; were too many counted, the pair would not leave even after the second
  // stroke.
  EXPECT_EQ(PieceOf("p_monster_blue").Position(), ParkingBoard::World({2, 4})) << "one of two has its door";
  Draw({ParkingBoard::World({7, 4}), ParkingBoard::World({7, 15})});
  // Both monsters are on their way when the board is replaced, and their arrival must not count
  // for the new one.
  Wait(0.7);
  ClearTwiceAndRebuildTwice();
  EXPECT_EQ(Outcome(3), GameState::OnPlay) << "the monsters of the old board decided the new one";
  for (const auto& stroke : kStraightUp) Draw({ParkingBoard::World(stroke[0]), ParkingBoard::World(stroke[1])});
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_FALSE(Logged("[error]"));
}

// A bonus row short of cells, and tuning that makes a coin worthless.

TEST_F(BadBoards, ABonusRowThatAsksForMoreCoinsThanItHasCellsPutsOneOnEachCellAndIsWonByEatingThem) {
  const MazeBoard board = MazeBoard::FromPicture({"P..", "..."}, true);
  std::vector<Vec2> cells;
  for (const auto& cell : board.cells) cells.push_back(cell.position);
  // A grid that no loop over it would finish, then one of two columns and two rows more than the board's.
  for (const char* size : {"100000,100000", "5,4"}) {
    assets.Write("CSVData/MazeGameplayLevel.csv",
                 testing_support::MazeTable(board.Cells().dump(), board.Elements().dump(), size, true, kMazeLevel));
    StartMaze();
    std::vector<Vec2> coins;
    for (const SceneObject* coin : Pieces("Coin")) coins.push_back(coin->Position());
    // Compared in any order: one coin on each cell, none doubled and none missing.
    EXPECT_TRUE(std::ranges::is_permutation(coins, cells)) << size;
    // The goal must be the coins actually placed. If it were the number asked for, 20 for the
    // second size, the level could never be won.
    EXPECT_EQ(Data::CacheGameStateData::Instance().MaxCoinInBonusLevel, 6) << size;
    EXPECT_TRUE(Logged(fmt::format("The bonus row of level {} is damaged", kMazeLevel))) << size;
  }
  Stroke({{-1, 0.5f}, {1, 0.5f}});
  Draw({{1, 0.5f}, {1, -0.5f}, {-1, -0.5f}});
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_EQ(Data::CacheGameStateData::Instance().CacheArchivedCoin, 60);
}

TEST_F(BadBoards, CoinsWorthNothingStillWinTheBonusLevelWithTheLastOneEaten) {
  // With worthless coins the total stays at zero, so the win has to come from counting the coins
  // eaten and not from their value.
  assets.Write("MiscParam.json", R"({"coinPlusPerCoinElement":0})");
  assets.Write("CSVData/MazeGameplayLevel.csv",
               testing_support::MazeTable(MazeBoard::FromPicture({"P..", "..."}, true), kMazeLevel));
  StartMaze();
  Stroke({{-1, 0.5f}, {1, 0.5f}});
  // After the top row this takes the coin at (1, -0.5), the fourth of six.
  Stroke({{1, 0.5f}, {1, -0.5f}});
  Wait(1);
  EXPECT_EQ(State(), GameState::OnPlay) << "two coins are left";
  Draw({{1, -0.5f}, {-1, -0.5f}});
  EXPECT_EQ(Outcome(), GameState::Win);
  EXPECT_TRUE(Pieces("Coin").empty());
  EXPECT_EQ(Data::CacheGameStateData::Instance().CacheArchivedCoin, 0);
  EXPECT_FALSE(Logged("[error]"));
}

}  // namespace
