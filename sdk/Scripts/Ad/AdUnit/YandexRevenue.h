#pragma once

#include <optional>
#include <string>

namespace ZIRK {

/// What a Yandex impression earned, from its JSON.
struct YandexRevenue {
  /// The member "ad_unit_id" as JSON text, so a string keeps its quotes.
  std::string adUnitId;
  double revenueUSD = 0;
};

/// Nothing, and an error in the log, for data that is not JSON or has no number "revenueUSD".
std::optional<YandexRevenue> ReadYandexRevenue(const std::string& rawData);

}  // namespace ZIRK
