/*
 * Turns the parking table's data lines into records in one vector shared through the application,
 * in file order.
 */
#include "Scripts/CSVData/ParkingGameplayLevel.h"

#include "Scripts/CSVData/TableReader.h"
#include "engine/core/Application.h"

namespace CSVData {

void ParkingGameplayLevel::GetCSVData() {
  ReadTable("CSVData/ParkingGameplayLevel", [](const TableRow& row) {
    // The column is headed TileItemData here, although the field it fills is tileData as in the
    // maze record.
    parkingGameplayLevelRecords().push_back(
        {ParseInteger(row["Id"]), row["LevelSize"], row["TileItemData"], row["Characters"]});
  });
}

std::vector<ParkingGameplayLevelRecord>& ParkingGameplayLevel::parkingGameplayLevelRecords() {
  return engine::App().Shared<std::vector<ParkingGameplayLevelRecord>>();
}

}  // namespace CSVData
