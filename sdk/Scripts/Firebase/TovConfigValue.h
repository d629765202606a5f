#pragma once

#include <cstdint>
#include <regex>
#include <string>

namespace ZIRK {

/// One remote value. A view that doesn't fit the text throws `std::invalid_argument`.
class TovConfigValue {
 public:
  TovConfigValue(std::string data, std::string key) : _data(std::move(data)), _key(std::move(key)) {}

  bool BooleanValue() const;
  /// A point is the decimal separator, and commas group digits.
  double DoubleValue() const;
  double FloatValue() const { return static_cast<float>(DoubleValue()); }
  std::int64_t LongValue() const;
  const std::string& StringValue() const { return _data; }
  const std::string& Name() const { return _key; }

 private:
  /// Case aside, the whole text must be one of these. The empty text reads as false.
  static inline const std::regex booleanTruePattern{"^(1|true|t|yes|y|on)$", std::regex::icase};
  static inline const std::regex booleanFalsePattern{"^(0|false|f|no|n|off|)$", std::regex::icase};

  std::string _data;
  std::string _key;
};

}  // namespace ZIRK
