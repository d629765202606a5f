#include <random>

#include "Scripts/Gameplay/NewModeElement/Player/Monster.h"
#include "tests/support/Boards.h"

// A careless hand scribbles on boards with walls everywhere: sharp turns at walls and corners, jumps across them
// between two frames, presses at the edges of the figure, and comebacks to where the line was stopped. However it goes,
// no line may pass through a wall or a shut gate.

namespace {

using namespace engine;
using testing_support::MazeBoard;
using testing_support::ParkingBoard;
using testing_support::Piece;

/// What no line may cross, as plain geometry: thin walls along cell edges, and solid squares.
struct Solids {
  struct Segment {
    Vec2 a, b;
  };
  struct Square {
    Vec2 low, high;
  };
  std::vector<Segment> walls;
  std::vector<Square> blocks;

  /// Ends of walls and corners of blocks, where a hand turns sharply.
  std::vector<Vec2> Corners() const {
    std::vector<Vec2> corners;
    for (const Segment& wall : walls) corners.insert(corners.end(), {wall.a, wall.b, (wall.a + wall.b) / 2.f});
    for (const Square& block : blocks) {
      corners.insert(corners.end(), {block.low, block.high, {block.low.x, block.high.y}, {block.high.x, block.low.y}});
    }
    return corners;
  }

  bool Crosses(Vec2 a, Vec2 b) const {
    for (const Segment& wall : walls) {
      if (Intersect(a, b, wall.a, wall.b)) return true;
    }
    for (const Square& block : blocks) {
      if (Enters(a, b, block)) return true;
    }
    return false;
  }

 private:
  static double Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
  }
  static bool Within(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
  }
  /// Touching counts.
  static bool Intersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = Turn(c, d, a), d2 = Turn(c, d, b), d3 = Turn(a, b, c), d4 = Turn(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && Within(c, d, a)) || (d2 == 0 && Within(c, d, b)) || (d3 == 0 && Within(a, b, c)) ||
           (d4 == 0 && Within(a, b, d));
  }
  /// Whether any point of the segment lies inside the square, by clipping the segment to it.
  static bool Enters(Vec2 a, Vec2 b, const Square& square) {
    double t0 = 0, t1 = 1;
    const Vec2 d = b - a;
    for (int axis = 0; axis < 2; ++axis) {
      if (d[axis] == 0) {
        if (a[axis] <= square.low[axis] || a[axis] >= square.high[axis]) return false;
        continue;
      }
      double near = (square.low[axis] - a[axis]) / d[axis], far = (square.high[axis] - a[axis]) / d[axis];
      if (near > far) std::swap(near, far);
      t0 = std::max(t0, near);
      t1 = std::min(t1, far);
    }
    return t0 < t1;
  }
};

/// The squares are a hair smaller than their cells, so that a line along a block's edge does not count as crossing it.
constexpr float kHair = 1e-3f;

Solids::Square CellSquare(Vec2 centre) { return {centre - Vec2(0.5f - kHair), centre + Vec2(0.5f - kHair)}; }

Solids SolidsOf(const MazeBoard& board) {
  Solids solids;
  constexpr std::array<Vec2, 4> kTowards{Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)};
  for (const MazeBoard::Cell& cell : board.cells) {
    for (std::size_t side = 0; side < kTowards.size(); ++side) {
      if (!cell.flags[side]) continue;
      const Vec2 middle = cell.position + kTowards[side] / 2.f;
      const Vec2 along(-kTowards[side].y / 2, kTowards[side].x / 2);
      solids.walls.push_back({middle - along, middle + along});
    }
  }
  for (const Piece& piece : board.pieces) {
    if (piece.id == "wall" || piece.id.starts_with("gate_")) solids.blocks.push_back(CellSquare(piece.position));
  }
  return solids;
}

Solids SolidsOf(const ParkingBoard& board) {
  Solids solids;
  const Vec2 low = ParkingBoard::World({-0.5f, -0.5f}), high = ParkingBoard::World({9.5f, 19.5f});
  solids.walls = {{low, {high.x, low.y}}, {{high.x, low.y}, high}, {high, {low.x, high.y}}, {{low.x, high.y}, low}};
  for (const Piece& piece : board.pieces) {
    if (piece.id == "p_wall") solids.blocks.push_back(CellSquare(ParkingBoard::World(piece.position)));
  }
  return solids;
}

/// A 6 x 7 maze with hedges and blocks at random, and a gate that no button opens. It has no home, so the walker only
/// ever stops at the end of its line.
MazeBoard RandomMaze(std::mt19937& random) {
  MazeBoard board = MazeBoard::FromPicture(std::vector<std::string>(7, "......"));
  std::bernoulli_distribution hedge(0.3), block(0.12);
  for (MazeBoard::Cell& cell : board.cells) {
    cell.flags[testing_support::kTop] = cell.flags[testing_support::kTop] || hedge(random);
    cell.flags[testing_support::kRight] = cell.flags[testing_support::kRight] || hedge(random);
  }
  board.pieces.push_back({"player", board.Centre(2, 0)});
  board.pieces.push_back({"gate_1", board.Centre(2, 1)});
  for (int row = 2; row < board.rows; ++row) {
    for (int column = 0; column < board.columns; ++column) {
      if (block(random)) board.pieces.push_back({"wall", board.Centre(column, row)});
    }
  }
  return board;
}

/// Corners of hedges, blocks next to each other and a shut gate across a corridor.
MazeBoard Rooms() {
  MazeBoard board = MazeBoard::FromPicture({".#.#.", "..G..", "##.#.", "...#.", ".#...", "..P.."});
  board.CellAt(1, 1).flags[testing_support::kRight] = true;
  board.CellAt(3, 1).flags[testing_support::kTop] = true;
  board.CellAt(0, 3).flags[testing_support::kRight] = true;
  board.CellAt(4, 4).flags[testing_support::kLeft] = true;
  board.CellAt(4, 4).flags[testing_support::kBottom] = true;
  return board;
}

ParkingBoard Yard(std::mt19937& random) {
  ParkingBoard board{{{"p_monster_blue", {2, 3}}, {"p_monster_red", {7, 3}}}};
  std::uniform_int_distribution<int> x(0, 9), y(5, 19);
  for (int i = 0; i < 25; ++i) board.pieces.push_back({"p_wall", Vec2(x(random), y(random))});
  for (int i = 0; i < 5; ++i) board.pieces.push_back({"p_wall", Vec2(i * 2 + 1, 4)});
  return board;
}

class Scribbler : public testing_support::BoardGame, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override { random.seed(GetParam()); }

  /// Strokes from the characters, checking the line after every frame.
  void Scribble(const Solids& solids, int strokes) {
    const auto corners = solids.Corners();
    for (int stroke = 0; stroke < strokes; ++stroke) {
      Gameplay::Character::Player::Player& character = Pick();
      PressAt(OnFigure(character));
      checked = 0;
      Check(character, solids);
      const int moves = std::uniform_int_distribution<int>(10, 60)(random);
      for (int move = 0; move < moves; ++move) {
        MoveTo(Next(character, corners));
        Check(character, solids);
      }
      Up();
      for (int i = 0; i < 60 && character.IsTargeting; ++i) Wait(0.1);
      ASSERT_EQ(State(), Data::GameState::OnPlay);
    }
  }

  std::mt19937 random;
  Vec2 finger{0};
  std::size_t checked = 0;
  /// Over every stroke: the segments that were drawn, and the moves that added none.
  int drawn = 0;
  int refused = 0;

 private:
  Gameplay::Character::Player::Player& Pick() {
    std::vector<Gameplay::Character::Player::Player*> characters;
    for (const char* id : {"player", "p_monster_blue", "p_monster_red"}) {
      for (SceneObject* object : Pieces(id)) characters.push_back(object->Get<Gameplay::Character::Player::Player>());
    }
    return *characters.at(std::uniform_int_distribution<std::size_t>(0, characters.size() - 1)(random));
  }

  /// Anywhere the figure picks up, even where it reaches over a wall.
  Vec2 OnFigure(const Gameplay::Character::Player::Player& character) {
    std::uniform_real_distribution<float> unit(-1, 1);
    const Vec2 origin = character.Object().Position();
    const bool walker = character.Object().name == "player";
    finger = walker ? origin + Vec2(0.45f * unit(random), 0.3f + 0.55f * unit(random))
                    : origin + 0.65f * Vec2(unit(random), unit(random));
    return finger;
  }

  Vec2 Next(const Gameplay::Character::Player::Player& character, const std::vector<Vec2>& corners) {
    const auto& line = LineOf(character);
    const Vec2 last = line.empty() ? finger : line.back();
    std::uniform_real_distribution<float> unit(-1, 1);
    const float kind = std::uniform_real_distribution<float>(0, 1)(random);
    if (kind < 0.5f) {
      // On in small steps, now and then turning right round.
      const float size = std::uniform_real_distribution<float>(0.04f, 0.3f)(random);
      heading = kind < 0.15f ? heading + 3.1416f * unit(random) : heading + 0.35f * unit(random);
      finger += size * Vec2(std::cos(heading), std::sin(heading));
    } else if (kind < 0.7f) {
      // Round a corner, just past it.
      const Vec2 corner = corners.at(std::uniform_int_distribution<std::size_t>(0, corners.size() - 1)(random));
      finger = corner + 0.2f * Vec2(unit(random), unit(random));
    } else if (kind < 0.8f) {
      // Across a wall from the line, in one frame.
      const Vec2 corner = corners.at(std::uniform_int_distribution<std::size_t>(0, corners.size() - 1)(random));
      finger = 2.f * corner - last + 0.1f * Vec2(unit(random), unit(random));
    } else if (kind < 0.9f) {
      // Anywhere on the board, or a little off it.
      const auto [low, high] = std::ranges::minmax(corners, {}, [](Vec2 corner) { return corner.x + corner.y; });
      finger = glm::mix(low, high, Vec2(0.5f) + 0.6f * Vec2(unit(random), unit(random)));
    } else {
      // Back to where the line was stopped.
      finger = last + 0.1f * Vec2(unit(random), unit(random));
    }
    return finger;
  }

  void Check(const Gameplay::Character::Player::Player& character, const Solids& solids) {
    const auto& line = LineOf(character);
    if (line.size() < checked) checked = 0;
    if (line.size() == checked || line.size() < 2) {
      ++refused;
      return;
    }
    for (std::size_t i = std::max<std::size_t>(checked, 1); i < line.size(); ++i) {
      ++drawn;
      EXPECT_FALSE(solids.Crosses(line[i - 1], line[i]))
          << "from (" << line[i - 1].x << ", " << line[i - 1].y << ") to (" << line[i].x << ", " << line[i].y << ")";
    }
    checked = line.size();
  }

  float heading = 0;
};

TEST_P(Scribbler, NeverDrawsThroughAWallOrAShutGateOfARandomMaze) {
  const MazeBoard board = RandomMaze(random);
  PlayMaze(board);
  Scribble(SolidsOf(board), 60);
  EXPECT_GT(drawn, 250);
  EXPECT_GT(refused, 500) << "the walls were tried";
}

TEST_P(Scribbler, NeverDrawsThroughTheCornersOfRooms) {
  const MazeBoard board = Rooms();
  PlayMaze(board);
  Scribble(SolidsOf(board), 60);
  EXPECT_GT(drawn, 250);
}

TEST_P(Scribbler, NeverDrawsThroughTheWallsOfAYard) {
  const ParkingBoard board = Yard(random);
  PlayParking(board);
  Scribble(SolidsOf(board), 60);
  EXPECT_GT(drawn, 250);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Scribbler, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
