#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/notifications/Notifications.h"

namespace platform {

/// Keeps the schedule in a file, as an array of reminders, and delivers nothing.
class FileNotifications : public Notifications {
 public:
  /// Begins with what an earlier run left in the file.
  explicit FileNotifications(std::string file);
  ~FileNotifications() override;

  void RegisterChannel(const NotificationChannel& channel) override { channels_.emplace(channel.Id, channel); }
  /// A notification for an unregistered channel is logged and dropped, as on a phone.
  void Schedule(const Notification& notification, const std::string& channelId) override;
  void CancelScheduled() override;
  void CancelDisplayed() override {}

  /// Writes the schedule if it has changed. Called between frames, so that a whole schedule costs one write.
  void Flush();
  const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }

 private:
  std::string file_;
  std::map<std::string, NotificationChannel> channels_;
  std::unique_ptr<nlohmann::ordered_json> scheduled_;
  bool changed_ = false;
};

}  // namespace platform
