#pragma once

#include <map>
#include <string>

#include "Scripts/Utils/Pattern/Singleton.h"
#include "engine/scene/Component.h"

namespace MobileNotification {

/// The words and icons of one reminder.
struct MobileNotificationRecord {
  int Id = 0;
  std::string Title;
  std::string Content;
  std::string SmallIconId = "game_large_icon";
  std::string LargeIconId = "game_large_icon";
};

/// Keeps thirty reminders ahead of the player, counted from the latest start of the game.
class NotificationManager : public Utils::Pattern::Singleton<NotificationManager> {
 public:
  static constexpr const char* NotificationChanelId = "game_notify_chanel";
  static constexpr const char* NotificationName = "Daily Notification";
  static constexpr const char* NotificationDescription = "Request User Play Game";

  NotificationManager();

  /// Cancels every notification now, and schedules anew once the remote values are fetched, if `obj` lives that long.
  void InitNotify(engine::Component& obj);

 private:
  engine::Routine WaitTilDoneFirebaseFetch();
  void SetScheduleFireNotification() const;
  static void SetTimeFireNotification(const MobileNotificationRecord& record, int time);

  std::map<int, MobileNotificationRecord> idToNotify_;
};

}  // namespace MobileNotification
