#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Gameplay/Character/Player/Player.h"
#include "Scripts/Gameplay/DrawMechanic/DrawLine.h"
#include "Scripts/LevelSystem/MazeMode/MazeLevelSystem.h"
#include "Scripts/LevelSystem/ParkingMode/ParkingLevelSystem.h"
#include "Scripts/UI/LevelEntry.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "engine/resources/Json.h"
#include "tests/support/Game.h"

namespace testing_support {

/// One thing on a board, by its table id, at its table position.
struct Piece {
  std::string id;
  engine::Vec2 position{0};
};

/// Which walls of a cell stand, in the table's order.
enum Side { kTop, kRight, kBottom, kLeft };

/// A maze level in the table's own terms: cells a unit apart round the origin, the bottom-left one first.
struct MazeBoard {
  struct Cell {
    std::array<bool, 4> flags{};
    engine::Vec2 position{0};
  };

  int columns = 0;
  int rows = 0;
  std::vector<Cell> cells;
  std::vector<Piece> pieces;
  bool bonus = false;

  /// One character a cell, the top row first, with hedges all round. `.` is empty; the legend gives the rest.
  static MazeBoard FromPicture(const std::vector<std::string>& picture, bool bonus = false) {
    static const std::map<char, std::string> legend{
        {'P', "player"},     {'H', "home"},     {'#', "wall"},     {'G', "gate_1"},
        {'g', "button_1"},   {'b', "button_2"}, {'O', "hole"},     {'T', "thorn"},
        {'^', "gun_top"},    {'v', "gun_down"}, {'<', "gun_left"}, {'>', "gun_right"},
        {'1', "teleport_1"}, {'X', "box"},      {'c', "Coin"},     {'?', "no_such_piece"}};
    MazeBoard board{
        .columns = static_cast<int>(picture.at(0).size()), .rows = static_cast<int>(picture.size()), .bonus = bonus};
    for (int row = 0; row < board.rows; ++row) {
      for (int column = 0; column < board.columns; ++column) {
        board.cells.push_back({.position = board.Centre(column, row)});
        const char mark = picture.at(board.rows - 1 - row).at(column);
        if (mark != '.') board.pieces.push_back({legend.at(mark), board.Centre(column, row)});
      }
    }
    for (int column = 0; column < board.columns; ++column) {
      board.CellAt(column, 0).flags[kBottom] = true;
      board.CellAt(column, board.rows - 1).flags[kTop] = true;
    }
    for (int row = 0; row < board.rows; ++row) {
      board.CellAt(0, row).flags[kLeft] = true;
      board.CellAt(board.columns - 1, row).flags[kRight] = true;
    }
    return board;
  }

  /// Counted from the bottom-left cell.
  engine::Vec2 Centre(int column, int row) const { return {column - (columns - 1) / 2.f, row - (rows - 1) / 2.f}; }
  Cell& CellAt(int column, int row) { return cells.at(static_cast<std::size_t>(row * columns + column)); }
  engine::Vec2 Where(const std::string& id) const {
    for (const Piece& piece : pieces) {
      if (piece.id == id) return piece.position;
    }
    throw std::out_of_range(id + " is not on the board");
  }

  engine::Json Cells() const {
    auto json = engine::Json::array();
    for (const Cell& cell : cells) {
      json.push_back({{"flags", cell.flags}, {"xPos", cell.position.x}, {"yPos", cell.position.y}});
    }
    return json;
  }
  engine::Json Elements() const {
    auto json = engine::Json::array();
    for (const Piece& piece : pieces) {
      json.push_back({{"elementID", piece.id}, {"xPos", piece.position.x}, {"yPos", piece.position.y}});
    }
    return json;
  }
};

/// A parking level: pieces at table positions, 0 to 9 across and 0 to 19 up.
struct ParkingBoard {
  std::vector<Piece> pieces;

  /// Where a table position lies on the board.
  static engine::Vec2 World(engine::Vec2 table) { return table - engine::Vec2(4.5f, 9.5f); }
};

/// A cell of a table, quoted.
inline std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

/// The row, as often as `count`.
inline std::string MazeTable(const std::string& cells, const std::string& elements, const std::string& size, bool bonus,
                             int count) {
  std::string table = "Id,LevelSize,TileData,ElementData,Bonus\n";
  for (int id = 1; id <= count; ++id) {
    table +=
        fmt::format("{},{},{},{},{}\n", id, Quoted(size), Quoted(cells), Quoted(elements), bonus ? "TRUE" : "FALSE");
  }
  return table;
}

inline std::string MazeTable(const MazeBoard& board, int count) {
  return MazeTable(board.Cells().dump(), board.Elements().dump(), fmt::format("{},{}", board.rows, board.columns),
                   board.bonus, count);
}

inline std::string ParkingTable(const std::string& items, int count) {
  std::string table = "Id,LevelSize,TileItemData,Characters\n";
  for (int id = 1; id <= count; ++id) table += fmt::format("{},\"10,20\",{},\"\"\n", id, Quoted(items));
  return table;
}

inline std::string ParkingTable(const ParkingBoard& board, int count) {
  auto items = engine::Json::array();
  for (const Piece& piece : board.pieces) {
    items.push_back({{"Id", piece.id},
                     {"Position", {{"x", piece.position.x}, {"y", piece.position.y}, {"z", 0}}},
                     {"Rotate", {{"x", 0}, {"y", 0}, {"z", 0}}}});
  }
  return ParkingTable(items.dump(), count);
}

/// The whole game, on boards of the test's own. A new player lands on the first level; the boards are played at a
/// later one, which has no tutorial.
class BoardGame : public Game {
 protected:
  static constexpr int kMazeLevel = 12;
  static constexpr int kParkingLevel = 2;
  static constexpr double kLoadingSeconds = 6.2;

  void PlayMaze(const MazeBoard& board) {
    assets.Write("CSVData/MazeGameplayLevel.csv", MazeTable(board, kMazeLevel));
    StartMaze();
  }
  /// On whatever table the test has written.
  void StartMaze() {
    BeNew();
    Launch();
    Wait(kLoadingSeconds);
    User().CurrentLevel = kMazeLevel;
    StartLevel(Data::CurrentGameplayMode::ClassicMode);
  }
  void PlayParking(const ParkingBoard& board) {
    assets.Write("CSVData/ParkingGameplayLevel.csv", ParkingTable(board, kParkingLevel));
    StartParking();
  }
  void StartParking() {
    BeNew();
    Launch();
    Wait(kLoadingSeconds);
    User().MaxLevelUnlockInNewMode = kParkingLevel;
    StartLevel(Data::CurrentGameplayMode::NewMode);
  }
  /// Ends the run before, and forgets its record, which would make the loading screen wait for an advert.
  void BeNew() {
    run.reset();
    data.Write("prefs.json", "{}");
  }
  /// As every way into a level does it.
  void StartLevel(Data::CurrentGameplayMode mode) {
    UI::LevelEntry::ChooseMode(mode);
    UI::LevelEntry::BuildLevel();
    UI::LevelEntry::ShowInGameScreen();
    Wait(0.1);
  }

  /// Waits, up to `seconds`, for the level to be decided.
  Data::GameState Outcome(double seconds = 6) {
    for (; seconds > 0 && State() == Data::GameState::OnPlay; seconds -= 0.25) Wait(0.25);
    return State();
  }
  /// Draws, and waits until the characters have set off and any walker has stopped.
  void Stroke(const std::vector<engine::Vec2>& points) {
    Draw(points);
    for (int i = 0; i < 40 && Walker() && Walker()->IsTargeting; ++i) Wait(0.1);
  }

  void PressAt(engine::Vec2 board) { Down(engine::Camera::Main()->WorldToScreen() * board); }
  void MoveTo(engine::Vec2 board) { Move(engine::Camera::Main()->WorldToScreen() * board); }

  /// The shown objects of the level of that id, in the order of the table.
  static std::vector<engine::SceneObject*> Pieces(const std::string& id) {
    std::vector<engine::SceneObject*> found;
    const auto& state = Data::CacheGameStateData::Instance();
    const auto objects = state.IsNewMode() ? LevelSystem::ParkingMode::ParkingLevelSystem::Instance().LevelGameObjects()
                                           : LevelSystem::MazeMode::MazeLevelSystem::Instance().LevelGameObjects();
    for (const auto& object : objects) {
      if (object && object->IsShown() && object->name == id) found.push_back(object.Get());
    }
    return found;
  }
  static engine::SceneObject& PieceOf(const std::string& id) {
    const auto found = Pieces(id);
    if (found.empty()) throw std::out_of_range(id + " is not shown");
    return *found.front();
  }
  static Gameplay::Character::Player::Player* Walker() {
    const auto found = Pieces("player");
    return found.empty() ? nullptr : found.front()->Get<Gameplay::Character::Player::Player>();
  }
  /// The points of a character's line as it is drawn.
  static const std::vector<engine::Vec2>& LineOf(const Gameplay::Character::Player::Player& character) {
    return character.movingLine->Object().Get<engine::LineRenderer>()->points;
  }

  static Data::UserLocalData& User() { return Data::UserLocalData::Instance(); }
  static Data::GameState State() { return Data::CacheGameStateData::Instance().CurrentGameState; }
};

}  // namespace testing_support
