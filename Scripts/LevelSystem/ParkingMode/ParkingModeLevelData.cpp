/*
 * Parses a parking row: the items from JSON, the size from its own text form and the monster ids
 * from a comma-separated list. `ReadTileItem` fills one item at a time and leaves its two vectors
 * to `ReadVector`.
 */
#include "Scripts/LevelSystem/ParkingMode/ParkingModeLevelData.h"

#include "Scripts/CSVData/TableReader.h"
#include "Scripts/Utils/JsonReading.h"

namespace LevelSystem::ParkingMode {
namespace {

using engine::Json;
using namespace Utils::JsonReading;

void ReadVector(const Json& object, const char* name, engine::Vec3& vector) {
  const Json* json = FindMember(object, name);
  // An item without this vector keeps the zeros it was made with.
  if (!json) return;
  ReadMember(*json, "x", vector.x);
  ReadMember(*json, "y", vector.y);
  ReadMember(*json, "z", vector.z);
}

void ReadTileItem(const Json& json, TileItemData& item) {
  ReadMember(json, "Id", item.Id);
  ReadVector(json, "Position", item.Position);
  ReadVector(json, "Rotate", item.Rotate);
}

}  // namespace

void ParkingModeLevelData::ConvertLevelRecordData(const CSVData::ParkingGameplayLevelRecord& record) {
  tileItemData = ReadList<TileItemData>(engine::ParseJson(record.tileData), ReadTileItem);
  LevelSize = CSVData::ParseLevelSize(record.levelSize);
  monsterId = CSVData::SplitAtCommas(record.characters);
}

}  // namespace LevelSystem::ParkingMode
