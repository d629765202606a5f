/*
 * Reads an impression's revenue and unit id from JSON; a missing id is tolerated and becomes the
 * text null, but a missing revenue is not.
 */
#include "sdk/Scripts/Ad/AdUnit/YandexRevenue.h"

#include "engine/resources/Json.h"
#include "sdk/Lib/SdkLog.h"

namespace ZIRK {

std::optional<YandexRevenue> ReadYandexRevenue(const std::string& rawData) {
  // With exceptions turned off, broken text gives a discarded value, which is no object and is
  // refused below.
  const engine::Json data = engine::Json::parse(rawData, nullptr, false);
  const auto revenue = data.is_object() ? data.find("revenueUSD") : data.end();
  if (!data.is_object() || revenue == data.end() || !revenue->is_number()) {
    SdkLog::Error("==> An impression without its revenue is not reported: {} <==", rawData);
    return std::nullopt;
  }
  const auto unitId = data.find("ad_unit_id");
  return YandexRevenue{unitId == data.end() ? "null" : unitId->dump(), revenue->get<double>()};
}

}  // namespace ZIRK
