#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

// A wall-clock reading is counted as if it were UTC, which has no zones and no summer time.

namespace engine {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kFirstSecond = -62135596800;
constexpr double kLastSecond = 253402300799;

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::tm parts{};
  if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                  &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6) {
    return std::nullopt;
  }
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  const DateTime parsed(static_cast<double>(timegm(&parts)));
  // Whatever was out of range or written in another form reads differently now.
  if (parsed.ToString() != text) return std::nullopt;
  return parsed;
}

DateTime DateTime::SystemNow() {
  const double utc = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  const auto whole = static_cast<std::time_t>(utc);
  std::tm local{};
  localtime_r(&whole, &local);
  return DateTime(utc + static_cast<double>(local.tm_gmtoff));
}

std::string DateTime::ToString() const {
  const auto whole = static_cast<std::time_t>(
      std::isnan(seconds_) ? kFirstSecond : std::floor(std::clamp(seconds_, kFirstSecond, kLastSecond)));
  std::tm parts{};
  gmtime_r(&whole, &parts);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour, parts.tm_min, parts.tm_sec);
}

bool DateTime::SameDay(DateTime other) const {
  return std::floor(seconds_ / kSecondsPerDay) == std::floor(other.seconds_ / kSecondsPerDay);
}

}  // namespace engine
