/*
 * Fills both level tables on creation; each read appends, so a second would duplicate rows.
 */
#include "Scripts/CSVData/CSVDataLoader.h"

#include "Scripts/CSVData/MazeGameplayLevelCsv.h"
#include "Scripts/CSVData/ParkingGameplayLevel.h"

namespace CSVData {

void CSVDataLoader::OnCreate() {
  MazeGameplayLevelCsv::GetCSVData();
  ParkingGameplayLevel::GetCSVData();
}

}  // namespace CSVData
