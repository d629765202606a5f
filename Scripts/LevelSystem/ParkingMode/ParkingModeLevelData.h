#pragma once

#include <string>
#include <vector>

#include "Scripts/CSVData/LevelRecords.h"
#include "engine/core/Math.h"

namespace LevelSystem::ParkingMode {

/// One object of the level, named by its template.
struct TileItemData {
  std::string Id;
  engine::Vec3 Position{0};
  /// In degrees about each axis.
  engine::Vec3 Rotate{0};
};

/// A parking level, parsed from its row.
struct ParkingModeLevelData {
  /// Throws when a cell of the row is damaged.
  explicit ParkingModeLevelData(const CSVData::ParkingGameplayLevelRecord& record) { ConvertLevelRecordData(record); }
  void ConvertLevelRecordData(const CSVData::ParkingGameplayLevelRecord& record);

  std::vector<TileItemData> tileItemData;
  engine::Vec2 LevelSize{0};
  std::vector<std::string> monsterId;
};

}  // namespace LevelSystem::ParkingMode
