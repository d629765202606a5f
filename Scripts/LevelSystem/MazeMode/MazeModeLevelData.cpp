#include "Scripts/LevelSystem/MazeMode/MazeModeLevelData.h"

#include "Scripts/CSVData/TableReader.h"
#include "Scripts/Utils/JsonReading.h"

namespace LevelSystem::MazeMode {
namespace {

using engine::Json;
using namespace Utils::JsonReading;

void ReadCell(const Json& json, CellData& cell) {
  if (const Json* flags = FindMember(json, "flags")) {
    if (!flags->is_array() || flags->size() > cell.flags.size()) throw std::runtime_error("expected four flags");
    for (std::size_t i = 0; i < flags->size(); ++i) Read((*flags)[i], cell.flags[i]);
  }
  ReadMember(json, "xPos", cell.xPos);
  ReadMember(json, "yPos", cell.yPos);
}

void ReadElement(const Json& json, ElementData& element) {
  ReadMember(json, "elementID", element.elementID);
  ReadMember(json, "xPos", element.xPos);
  ReadMember(json, "yPos", element.yPos);
}

}  // namespace

void MazeModeLevelData::ConvertLevelRecordData(const CSVData::MazeGameplayLevelRecord& record) {
  CellData = ReadList<MazeMode::CellData>(engine::ParseJson(record.tileData), ReadCell);
  ElementData = ReadList<MazeMode::ElementData>(engine::ParseJson(record.elementData), ReadElement);
  const engine::Vec2 rowsAndColumns = CSVData::ParseLevelSize(record.levelSize);
  LevelSize = {rowsAndColumns.y, rowsAndColumns.x};
  Bonus = record.bonus == "TRUE";
}

}  // namespace LevelSystem::MazeMode
