#pragma once

#include "platform/RemoteConfig.h"

namespace platform {

/// Serves the values of "remote_config.json" in the data folder, or none if there is no such file. A fetch fails while
/// the device is offline or the file is malformed. The public members steer it.
class RemoteConfigStandIn : public RemoteConfig {
 public:
  DependencyStatus dependencies = DependencyStatus::Available;
  float fetchSeconds = 0.2f;
  bool throttled = false;
  int fetchCount = 0;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
  void Fetch(std::function<void(TaskOutcome)> onFetched) override;
  FetchInfo LastFetch() const override { return lastFetch_; }
  void Activate(std::function<void()> onActivated) override;
  std::map<std::string, std::string> AllValues() const override { return active_; }

 private:
  FetchInfo Download();
  bool ReadValues();

  FetchInfo lastFetch_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
};

}  // namespace platform
