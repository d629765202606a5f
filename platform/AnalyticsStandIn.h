#pragma once

#include "platform/Analytics.h"

namespace platform {

/// Writes each event as a line of "analytics.jsonl" in the data folder.
class AnalyticsStandIn : public Analytics {
 public:
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
};

}  // namespace platform
