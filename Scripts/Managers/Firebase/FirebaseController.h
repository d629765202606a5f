#pragma once

#include <cstdint>
#include <string>

namespace Managers::Firebase {

/// Sends the game's events straight to the analytics client, without waiting for anything.
struct FirebaseController {
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);
  static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
};

}  // namespace Managers::Firebase
