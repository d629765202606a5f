#pragma once

#include <optional>

#include "platform/Attribution.h"

namespace platform {

/// Writes each revenue report as a line of "attribution.jsonl" in the data folder.
class AttributionStandIn : public Attribution {
 public:
  /// The key that the client was started with, once it has been.
  std::optional<std::string> startedWith;

  void Start(const std::string& devKey) override { startedWith = devKey; }
  void StartRevenueConnector() override { connected_ = true; }
  void LogAdRevenue(const AdRevenue& report) override;

 private:
  bool connected_ = false;
};

}  // namespace platform
