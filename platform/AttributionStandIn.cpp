/*
 * Appends each revenue report as one JSON line, but only after `StartRevenueConnector`. An earlier
 * report is dropped with a warning and isn't kept for later; whether `Start` was called isn't
 * checked.
 */
#include "platform/AttributionStandIn.h"

#include "engine/core/Log.h"
#include "engine/resources/Json.h"
#include "platform/standin/JsonLines.h"

namespace platform {

void AttributionStandIn::LogAdRevenue(const AdRevenue& report) {
  if (!connected_) return engine::Log::Warning("Ad revenue was reported before its connector was started");
  AppendJsonLine("attribution.jsonl",
                 {{"monetization_network", report.monetizationNetwork},
                  {"mediation_network", report.mediationNetwork == MediationNetwork::Yandex ? "Yandex" : "GoogleAdMob"},
                  {"revenue", report.revenue},
                  {"currency", report.currency},
                  {"params", report.additionalParameters}});
}

}  // namespace platform
