#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Slow to compile: include it in few source files, and in headers use <nlohmann/json_fwd.hpp>.

namespace engine {

/// Keeps members in the order they were written.
using Json = nlohmann::ordered_json;

/// Throws, with the reason, on anything but one JSON value of a sane depth.
Json ParseJson(std::string_view text);
/// Compact. Bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& value);
/// The ".json" resource of that path. One that is missing or malformed is logged with the reason.
std::optional<Json> LoadJson(std::string_view path);
/// Throws unless `value` is a whole number that fits 32 bits.
int ToInt32(const Json& value);

}  // namespace engine
