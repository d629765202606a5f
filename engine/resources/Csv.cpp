/*
 * Feeds the text to libcsv, whose callbacks gather cells into a row and finished rows into the
 * table. On an error the finished rows are kept.
 */
#include "engine/resources/Csv.h"

#include <csv.h>

#include <utility>

namespace engine {

CsvTable ParseCsv(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  struct Reading {
    CsvTable table;
    std::vector<std::string> row;
  } reading;
  const auto onCell = [](void* cell, std::size_t size, void* data) {
    static_cast<Reading*>(data)->row.emplace_back(size ? static_cast<const char*>(cell) : "", size);
  };
  const auto onRow = [](int, void* data) {
    auto& [table, row] = *static_cast<Reading*>(data);
    table.rows.push_back(std::exchange(row, {}));
  };

  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  // Keeps the spaces around cells, which libcsv would otherwise trim.
  csv_set_space_func(&parser, [](unsigned char) { return 0; });
  // `csv_fini` hands over a last row without a line break, and fails on an open quote.
  if (csv_parse(&parser, text.data(), text.size(), onCell, onRow, &reading) != text.size() ||
      csv_fini(&parser, onCell, onRow, &reading) != 0) {
    reading.table.error = "misplaced quote in row " + std::to_string(reading.table.rows.size() + 1);
  }
  csv_free(&parser);
  return std::move(reading.table);
}

}  // namespace engine
