/*
 * Reads CSV resources line by line and converts their cells, reporting bad data by exceptions.
 * ReadTable pairs each data line with the header and hands it to the callback. Whatever the
 * lookup, the parsing or the callback throws as a std::exception ends in its one catch, so the
 * rows taken before the failure stay.
 */
#include "Scripts/CSVData/TableReader.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Application.h"
#include "engine/resources/Csv.h"
#include "engine/resources/Resources.h"

namespace CSVData {

const std::string& TableRow::operator[](std::string_view column) const {
  // An unknown name gives header_.size(), which the first test below rejects; the second catches a
  // line shorter than the header.
  const std::size_t index = std::ranges::find(header_, column) - header_.begin();
  if (index >= header_.size() || index >= cells_.size()) {
    throw std::runtime_error(fmt::format("the column \"{}\" is missing", column));
  }
  return cells_[index];
}

void ReadTable(std::string_view path, const std::function<void(const TableRow&)>& take) {
  const auto text = engine::App().Assets().Read(path, ".csv");
  if (!text) return;
  const engine::CsvTable table = engine::ParseCsv(*text);
  // Row 0 is the header. The counter lives outside the try so that the log can name the row.
  std::size_t row = 1;
  try {
    for (; row < table.rows.size(); ++row) take(TableRow(table.rows.front(), table.rows[row]));
    // Raised only after the loop, so that the rows parsed before the error are still taken.
    if (!table.error.empty()) throw std::runtime_error(table.error);
  } catch (const std::exception& error) {
    engine::Log::Error("Cannot read {} from row {} on: {}", path, row, error.what());
  }
}

int ParseInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // from_chars stops at the first foreign character: "12a" yields 12 but leaves ptr short of the
  // end. Empty text and overflow set ec.
  if (result.ec != std::errc() || result.ptr != end) {
    throw std::runtime_error(fmt::format("\"{}\" is not an integer", text));
  }
  return value;
}

std::vector<std::string> SplitAtCommas(std::string_view text) {
  // Starting with one empty piece makes "" give one piece and "3,,4" give "3", "" and "4".
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == ',') {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

engine::Vec2 ParseLevelSize(std::string_view cell) {
  const auto pieces = SplitAtCommas(cell);
  if (pieces.size() < 2) throw std::runtime_error(fmt::format("the LevelSize \"{}\" is not two integers", cell));
  return {ParseInteger(pieces[0]), ParseInteger(pieces[1])};
}

}  // namespace CSVData
