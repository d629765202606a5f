#pragma once

#include "platform/notifications/Notifications.h"

namespace MobileNotification::Base {

using NotificationChanel = platform::NotificationChannel;
using NotificationContent = platform::Notification;

/// What the game asks of local notifications.
class IMobileNotification {
 public:
  virtual ~IMobileNotification() = default;

  virtual void RegisterDefaultAndroidNotification(const NotificationChanel& channel) = 0;
  virtual void FireAndroidNotification(const NotificationContent& content, const std::string& chanelId) = 0;
  virtual void CancelAllScheduleNotification() = 0;
  /// The scheduled and the displayed ones.
  virtual void CancelAllNotification() = 0;
  virtual void CancelDisplayedNotification() = 0;
};

}  // namespace MobileNotification::Base
