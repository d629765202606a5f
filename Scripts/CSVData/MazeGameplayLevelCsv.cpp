/*
 * Turns the maze table's data lines into records in one vector shared through the application, in
 * file order.
 */
#include "Scripts/CSVData/MazeGameplayLevelCsv.h"

#include "Scripts/CSVData/TableReader.h"
#include "engine/core/Application.h"

namespace CSVData {

void MazeGameplayLevelCsv::GetCSVData() {
  ReadTable("CSVData/MazeGameplayLevel", [](const TableRow& row) {
    // The cells are looked up and parsed before push_back runs, so a damaged line adds no partial
    // record.
    mazeGameplayLevelRecords().push_back(
        {ParseInteger(row["Id"]), row["LevelSize"], row["TileData"], row["ElementData"], row["Bonus"]});
  });
}

std::vector<MazeGameplayLevelRecord>& MazeGameplayLevelCsv::mazeGameplayLevelRecords() {
  return engine::App().Shared<std::vector<MazeGameplayLevelRecord>>();
}

}  // namespace CSVData
