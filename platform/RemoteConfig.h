#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/DateTime.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdating, UnavailableOther };
enum class TaskOutcome { Completed, Canceled, Faulted };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { Invalid, Throttled, Error };

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  FetchFailure failure = FetchFailure::Invalid;
  engine::DateTime fetchTime;
  engine::DateTime throttledEndTime;
};

/// The remote-configuration client. It answers later, on the main thread.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  /// Starts the client too, if all that it needs is there.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
  /// Always asks the server.
  virtual void Fetch(std::function<void(TaskOutcome)> onFetched) = 0;
  virtual FetchInfo LastFetch() const = 0;
  /// Makes the fetched values those of `AllValues`.
  virtual void Activate(std::function<void()> onActivated) = 0;
  virtual std::map<std::string, std::string> AllValues() const = 0;
};

}  // namespace platform
