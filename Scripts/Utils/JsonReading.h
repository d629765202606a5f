#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Json.h"

/// Strict reading of records from JSON: an absent member leaves its field alone, and one of the wrong type throws.
/// For source files only, as it is slow to compile.
namespace Utils::JsonReading {

inline void Read(const engine::Json& json, int& value) { value = engine::ToInt32(json); }
inline void Read(const engine::Json& json, bool& value) { value = json.get<bool>(); }
inline void Read(const engine::Json& json, std::string& value) { value = json.get<std::string>(); }

inline void Read(const engine::Json& json, float& value) {
  if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) {
    throw std::runtime_error("expected a number");
  }
  value = json.get<float>();
}

inline void Read(const engine::Json& json, std::optional<std::string>& value) {
  value = json.is_null() ? std::nullopt : std::optional(json.get<std::string>());
}

/// Reads every element of an array with `read(json, element)`.
template <class T, class Reader>
std::vector<T> ReadList(const engine::Json& json, Reader read) {
  if (!json.is_array()) throw std::runtime_error("expected a list");
  std::vector<T> list(json.size());
  for (std::size_t i = 0; i < list.size(); ++i) read(json[i], list[i]);
  return list;
}

inline void Read(const engine::Json& json, std::vector<int>& value) {
  value = ReadList<int>(json, [](const engine::Json& element, int& number) { Read(element, number); });
}

/// Null when the object lacks the member.
inline const engine::Json* FindMember(const engine::Json& object, const char* name) {
  if (!object.is_object()) throw std::runtime_error("expected an object");
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

template <class T>
void ReadMember(const engine::Json& object, const char* name, T& field) {
  const engine::Json* member = FindMember(object, name);
  try {
    if (member) Read(*member, field);
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string(name) + ": " + error.what());
  }
}

}  // namespace Utils::JsonReading
