/*
 * Turns the text columns of a maze row into typed cells, elements, a size and a bonus mark. Both
 * JSON columns take the same path: `ReadList` walks the parsed list and has `ReadCell` or
 * `ReadElement` fill one object per entry.
 */
#include "Scripts/LevelSystem/MazeMode/MazeModeLevelData.h"

#include "Scripts/CSVData/TableReader.h"
#include "Scripts/Utils/JsonReading.h"
#include "engine/core/Log.h"

namespace LevelSystem::MazeMode {
namespace {

using engine::Json;
using namespace Utils::JsonReading;

void ReadCell(const Json& json, CellData& cell) {
  if (const Json* flags = FindMember(json, "flags")) {
    if (!flags->is_array()) throw std::runtime_error("flags: expected a list");
    // A wall more or less is a fault in the level, not a reason to lose the whole board.
    if (flags->size() != cell.flags.size()) engine::Log::Warning("A cell has {} flags, not four", flags->size());
    // The shorter list sets the count: of five flags the fifth is ignored, and with three the last
    // wall stays false.
    for (std::size_t i = 0; i < std::min(flags->size(), cell.flags.size()); ++i) Read((*flags)[i], cell.flags[i]);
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
  // The column holds rows first, so the two are swapped: (8, 5) becomes x = 5, y = 8.
  LevelSize = {rowsAndColumns.y, rowsAndColumns.x};
  Bonus = record.bonus == "TRUE";
}

}  // namespace LevelSystem::MazeMode
