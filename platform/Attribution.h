#pragma once

#include <map>
#include <string>

namespace platform {

enum class MediationNetwork { GoogleAdMob, Yandex };

struct AdRevenue {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
  double revenue = 0;
  std::string currency;
  std::map<std::string, std::string> additionalParameters;
};

/// The attribution client with its ad-revenue connector.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(const std::string& devKey) = 0;
  /// A second start leaves the connector running.
  virtual void StartRevenueConnector() = 0;
  virtual void LogAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace platform
