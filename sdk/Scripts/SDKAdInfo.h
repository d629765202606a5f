#pragma once

#include <string>

/// One paid impression.
struct SDKAdInfo {
  std::string ad_format;
  /// In units of the currency.
  double value = 0;
  /// The show's placement; empty if it had none.
  std::string location;
  std::string ad_network;
};
