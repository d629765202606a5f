#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

inline constexpr std::size_t kMaxJsonLinesBytes = 4 << 20;

/// Adds a line to a file of the data folder. A full file takes the place of the one with ".old" after its name.
void AppendJsonLine(const std::string& name, const nlohmann::ordered_json& record);

}  // namespace platform
