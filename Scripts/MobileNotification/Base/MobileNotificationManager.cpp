/*
 * Each call is forwarded to the platform's notification service, which is looked up anew every
 * time, so no handle to it is kept here. A channel is registered separately from the
 * notifications, which refer to it by id.
 */
#include "Scripts/MobileNotification/Base/MobileNotificationManager.h"

namespace MobileNotification::Base {
namespace {

platform::Notifications& Service() { return engine::App().Service<platform::Notifications>(); }

}  // namespace

void MobileNotificationManager::RegisterDefaultAndroidNotification(const NotificationChanel& channel) {
  Service().RegisterChannel(channel);
}

void MobileNotificationManager::FireAndroidNotification(const NotificationContent& content,
                                                        const std::string& chanelId) {
  Service().Schedule(content, chanelId);
}

void MobileNotificationManager::CancelAllScheduleNotification() { Service().CancelScheduled(); }

// Pending and already displayed notifications are cancelled by separate service calls, so both are
// needed to leave none behind.
void MobileNotificationManager::CancelAllNotification() {
  CancelAllScheduleNotification();
  CancelDisplayedNotification();
}

void MobileNotificationManager::CancelDisplayedNotification() { Service().CancelDisplayed(); }

}  // namespace MobileNotification::Base
