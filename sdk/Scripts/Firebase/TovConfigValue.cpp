/*
 * Reads a configuration text as a boolean, a double or a 64-bit integer, and throws
 * std::invalid_argument quoting the text if it does not fit. Both number readers rest on Parse;
 * only the double reader removes group commas first.
 */
#include "sdk/Scripts/Firebase/TovConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace ZIRK {
namespace {

[[noreturn]] void ThrowNotA(const std::string& kind, const std::string& data) {
  throw std::invalid_argument("ConfigValue '" + data + "' is not " + kind + " value");
}

/// The whole text must be the number, but for blanks around it and a plus sign.
template <class Number>
bool Parse(std::string_view text, Number& number) {
  constexpr char kBlanks[] = " \t\r\n";
  // For blank text the search gives npos; `min` turns that into the whole length, leaving nothing,
  // which from_chars rejects.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars takes a minus but no plus. "+12" reads as 12, while "+-12" keeps its plus and
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

std::string WithoutGroupSeparators(std::string text) {
  const auto firstDigit = std::ranges::find_if(text, [](unsigned char c) { return std::isdigit(c) || c == '.'; });
  const auto wholeEnd =
      std::find_if(firstDigit, text.end(), [](unsigned char c) { return !std::isdigit(c) && c != ','; });
  // "-1,234.5" becomes "-1234.5"; a comma after the decimal point stays and makes Parse fail.
  text.erase(std::remove(firstDigit, wholeEnd, ','), wholeEnd);
  return text;
}

}  // namespace

bool TovConfigValue::BooleanValue() const {
  if (std::regex_match(_data, booleanTruePattern)) return true;
  if (std::regex_match(_data, booleanFalsePattern)) return false;
  ThrowNotA("a boolean", _data);
}

double TovConfigValue::DoubleValue() const {
  double number = 0;
  // from_chars accepts "inf" and "nan", hence the finite test.
  if (!Parse(WithoutGroupSeparators(_data), number) || !std::isfinite(number)) ThrowNotA("a number", _data);
  return number;
}

std::int64_t TovConfigValue::LongValue() const {
  std::int64_t number = 0;
  // "12.5", "1,200" and numbers beyond 64 bits all throw.
  if (!Parse(_data, number)) ThrowNotA("an integer", _data);
  return number;
}

}  // namespace ZIRK
