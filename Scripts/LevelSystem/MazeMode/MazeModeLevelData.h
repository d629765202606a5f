#pragma once

#include <array>
#include <string>
#include <vector>

#include "Scripts/CSVData/LevelRecords.h"
#include "engine/core/Math.h"

namespace LevelSystem::MazeMode {

/// One cell of the board.
struct CellData {
  /// Which walls stand: top, right, bottom, left.
  std::array<bool, 4> flags{};
  float xPos = 0;
  float yPos = 0;
};

/// One object on the board, named by its template.
struct ElementData {
  std::string elementID;
  float xPos = 0;
  float yPos = 0;
};

/// A maze level, parsed from its row.
struct MazeModeLevelData {
  /// Throws when a cell of the row is damaged.
  explicit MazeModeLevelData(const CSVData::MazeGameplayLevelRecord& record) { ConvertLevelRecordData(record); }
  void ConvertLevelRecordData(const CSVData::MazeGameplayLevelRecord& record);

  std::vector<MazeMode::CellData> CellData;
  std::vector<MazeMode::ElementData> ElementData;
  /// Cells per row, and cells per column.
  engine::Vec2 LevelSize{0};
  bool Bonus = false;
};

}  // namespace LevelSystem::MazeMode
