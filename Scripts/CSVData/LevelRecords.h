#pragma once

#include <string>

namespace CSVData {

/// One row of the maze table, its cells unparsed.
struct MazeGameplayLevelRecord {
  int idIndex = 0;
  std::string levelSize;
  std::string tileData;
  std::string elementData;
  std::string bonus;
};

/// One row of the parking table, its cells unparsed.
struct ParkingGameplayLevelRecord {
  int idIndex = 0;
  std::string levelSize;
  std::string tileData;
  std::string characters;
};

}  // namespace CSVData
