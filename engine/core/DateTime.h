#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local date and time of day, as a wall clock shows it.
class DateTime {
 public:
  DateTime() = default;
  /// Reads exactly "YYYY-MM-DD HH:MM:SS".
  static std::optional<DateTime> Parse(std::string_view text);
  /// The machine's clock. Game code asks `Application::Now` instead.
  static DateTime SystemNow();

  /// "YYYY-MM-DD HH:MM:SS". Times outside the years 1 to 9999 read as the nearest one inside.
  std::string ToString() const;
  bool SameDay(DateTime other) const;
  DateTime AddSeconds(double seconds) const { return DateTime(seconds_ + seconds); }
  /// In seconds.
  double operator-(DateTime earlier) const { return seconds_ - earlier.seconds_; }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(double seconds) : seconds_(seconds) {}
  double seconds_ = 0;
};

}  // namespace engine
