#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"

namespace platform {

struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;

  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = kDefaultImportance;
};

struct Notification {
  std::string Title;
  std::string Content;
  /// The icons are named as resources of the application's package.
  std::string SmallIcon;
  std::string LargeIcon;
  engine::DateTime FireTime;
  engine::Color Color;
};

/// The system's local notifications. What is scheduled outlives the run.
class Notifications {
 public:
  virtual ~Notifications() = default;

  /// Registering a channel again changes nothing.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
  virtual void CancelScheduled() = 0;
  virtual void CancelDisplayed() = 0;
};

}  // namespace platform
