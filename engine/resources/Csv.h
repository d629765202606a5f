#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvTable {
  /// The header is the first. Blank lines give no row.
  std::vector<std::vector<std::string>> rows;
  /// Why reading stopped before the end; empty if it didn't.
  std::string error;
};

/// Takes LF and CRLF, a byte-order mark, and line breaks inside quoted cells.
CsvTable ParseCsv(std::string_view text);

}  // namespace engine
