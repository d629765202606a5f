/*
 * Holds the reminders as one JSON array, read from the file at construction. Scheduling and
 * cancelling only alter the array and set `changed_`; `Flush` does the writing, at the latest from
 * the destructor.
 */
#include "platform/notifications/FileNotifications.h"

#include "engine/core/Log.h"
#include "engine/resources/Json.h"
#include "engine/store/Files.h"

namespace platform {

using namespace engine;

FileNotifications::FileNotifications(std::string file)
    : file_(std::move(file)), scheduled_(std::make_unique<Json>(Json::array())) {
  try {
    // A missing file counts as an empty array. Text that can't be parsed, or that holds something
    // other than an array, also leaves the schedule empty.
    Json earlier = ParseJson(ReadFile(file_).value_or("[]"));
    if (earlier.is_array()) *scheduled_ = std::move(earlier);
  } catch (const std::exception& error) {
    Log::Warning("Ignoring the earlier notifications: {}", error.what());
  }
}

FileNotifications::~FileNotifications() { Flush(); }

void FileNotifications::Schedule(const Notification& notification, const std::string& channelId) {
  // Channels are not kept in the file, so each run has to register them before it schedules.
  if (!channels_.contains(channelId)) return Log::Error("There is no notification channel {}", channelId);
  const Color& color = notification.Color;
  scheduled_->push_back({{"channel", channelId},
                         {"title", notification.Title},
                         {"content", notification.Content},
                         {"smallIcon", notification.SmallIcon},
                         {"largeIcon", notification.LargeIcon},
                         {"fireTime", notification.FireTime.ToString()},
                         {"color", {color.r, color.g, color.b, color.a}}});
  changed_ = true;
}

void FileNotifications::CancelScheduled() {
  // Drops the reminders of earlier runs too, as they share the array.
  scheduled_->clear();
  changed_ = true;
}

void FileNotifications::Flush() {
  if (!std::exchange(changed_, false)) return;
  Log::Guarded("saving the notifications", [&] { ReplaceFile(file_, DumpJson(*scheduled_)); });
}

}  // namespace platform
