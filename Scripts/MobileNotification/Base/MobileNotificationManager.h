/*
 * A singleton that implements the notification interface, so callers reach the platform service
 * from one place. It adds no state of its own; channels and schedules are held by the service.
 */
#pragma once

#include "Scripts/MobileNotification/Base/IMobileNotification.h"
#include "Scripts/Utils/Pattern/Singleton.h"

namespace MobileNotification::Base {

/// Hands the game's notifications to the system's service.
class MobileNotificationManager : public Utils::Pattern::Singleton<MobileNotificationManager>,
                                  public IMobileNotification {
 public:
  void RegisterDefaultAndroidNotification(const NotificationChanel& channel) override;
  void FireAndroidNotification(const NotificationContent& content, const std::string& chanelId) override;
  void CancelAllScheduleNotification() override;
  // Covers what the two narrower cancel methods do, by calling both.
  void CancelAllNotification() override;
  void CancelDisplayedNotification() override;
};

}  // namespace MobileNotification::Base
