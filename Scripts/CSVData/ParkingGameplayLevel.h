#pragma once

#include <vector>

#include "Scripts/CSVData/LevelRecords.h"

namespace CSVData {

/// The table of the new mode's levels.
class ParkingGameplayLevel {
 public:
  /// Appends the packaged table's rows, up to the first that is damaged.
  static void GetCSVData();
  /// Level n is row n - 1.
  static std::vector<ParkingGameplayLevelRecord>& parkingGameplayLevelRecords();
};

}  // namespace CSVData
