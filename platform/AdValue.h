#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// What one AdMob impression earned.
struct AdValue {
  /// In millionths of the currency.
  std::int64_t micros = 0;
  std::string currencyCode;

  double Amount() const { return static_cast<double>(micros) / 1'000'000; }
};

}  // namespace platform
