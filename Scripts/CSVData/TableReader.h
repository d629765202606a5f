#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace CSVData {

/// One data line of a table, its cells found by the header's names.
class TableRow {
 public:
  TableRow(std::span<const std::string> header, std::span<const std::string> cells) : header_(header), cells_(cells) {}
  /// Throws when the table or this line lacks the column.
  const std::string& operator[](std::string_view column) const;

 private:
  std::span<const std::string> header_;
  std::span<const std::string> cells_;
};

/// Hands each data line of the ".csv" resource to `take`. The first failure is logged and ends the reading.
void ReadTable(std::string_view path, const std::function<void(const TableRow&)>& take);

/// Throws unless the text is a 32-bit integer, with or without spaces around it.
int ParseInteger(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> SplitAtCommas(std::string_view text);
/// The two integers of a "LevelSize" cell, in the cell's order. Throws without them.
engine::Vec2 ParseLevelSize(std::string_view cell);

}  // namespace CSVData
