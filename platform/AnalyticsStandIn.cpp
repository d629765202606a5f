/*
 * Gathers an event's parameters into one JSON object and appends it, with the event's name, as a
 * single line.
 */
#include "platform/AnalyticsStandIn.h"

#include "engine/resources/Json.h"
#include "platform/standin/JsonLines.h"

namespace platform {

void AnalyticsStandIn::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  auto params = engine::Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // The visitor keeps the held type, so a number stays a JSON number. A repeated name overwrites
    // the earlier value.
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  }
  AppendJsonLine("analytics.jsonl", {{"event", name}, {"params", params}});
}

}  // namespace platform
