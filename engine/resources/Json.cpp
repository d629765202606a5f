/*
 * Wraps the JSON library with limits and logging. `ParseJson` and `ToInt32` throw on bad input,
 * while `LoadJson` turns a parsing failure into a log entry and no value.
 */
#include "engine/resources/Json.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"

namespace engine {

Json ParseJson(std::string_view text) {
  // Copying and writing a value recurse, so a very deep one would overflow the stack.
  constexpr int kMaxDepth = 64;
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deeply");
    return true;
  });
}

std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> LoadJson(std::string_view path) {
  // `Read` has already logged a missing file.
  const auto text = App().Assets().Read(path, ".json");
  if (!text) return std::nullopt;
  try {
    return std::optional<Json>(std::in_place, ParseJson(*text));
  } catch (const std::exception& error) {
    Log::Error("The asset {}.json is malformed: {}", path, error.what());
    return std::nullopt;
  }
}

int ToInt32(const Json& value) {
  using Limits = std::numeric_limits<int>;
  // A double holds each 32-bit number exactly, so 3000000000 is refused before `get<int>` could
  // wrap it. 2.0 is refused too, as it is stored as floating point.
  if (!value.is_number_integer() || value.get<double>() < Limits::min() || value.get<double>() > Limits::max()) {
    throw std::runtime_error(DumpJson(value) + " is not a 32-bit whole number");
  }
  return value.get<int>();
}

}  // namespace engine
