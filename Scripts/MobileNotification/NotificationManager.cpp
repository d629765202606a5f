/*
 * Schedules a run of reminders with randomly chosen texts. InitNotify clears the old ones and
 * starts a routine on the caller's component; when the Firebase fetch is done, that routine
 * registers the channel and schedules the new set. The spacing between reminders is a remote
 * value, which is why scheduling has to wait for the fetch.
 */
#include "Scripts/MobileNotification/NotificationManager.h"

#include "Scripts/Managers/Firebase/FirebaseKeys.h"
#include "Scripts/MobileNotification/Base/MobileNotificationManager.h"
#include "Scripts/Utils/ListExtension.h"
#include "sdk/Scripts/Firebase/FireBaseBridge.h"

namespace MobileNotification {

using Base::MobileNotificationManager;
using GameFoundation::Scripts::Utilities::Extension::ListExtension;

constexpr int kReminderCount = 30;
constexpr double kSecondsPerHour = 3600;

NotificationManager::NotificationManager() {
  const MobileNotificationRecord records[] = {
      {1, "How are you doing?", "Help parents find their way to home🏡"},
      {2, "Let's play and unlock many new characters!", "You'll get more than just FUNNY! Don't miss out!😇 😇 😇"},
      {3, "Knock! knock!", "It's time to relax! Lumbrie: Draw Puzzle is calling you!🚀"},
      {4, "Baby is crying😻", "Quillop needs you!"},
      {5, "Lumbrie: Draw Puzzle", "Hey, you haven't played in while, come back!🌞"},
      {6, "Lumbrie: Draw Puzzle", "Ready to unleash the fun? Jump into the Lumbrie: Draw Puzzle now!⛳"},
      {7, "Hello? How are you today?🚽", "Time to unwind and relax!"},
      {8, "Best time for relaxing!😘", "You have an appointment with Lumbrie: Draw Puzzle. Don't be late."},
      {9, "Many gifts are waiting for you⏰", "🌟 Lumbrie: Draw Puzzle added you as a friend!"},
      {10, "Are you ready?✈", "Let s' play Lumbrie Draw Puzzle🏡"},
      {11, "We miss you!😚", "Are you up for some challenge?"},
      {12, "Are you ready?✈", "Let s' try Lumbrie Draw Puzzle to help parents find baby🚀"},
      {13, "Lumbrie: Draw Puzzle challenge🌈", "Running with Lumbrie: Draw Puzzle game now"},
  };
  // Keyed by Id. A repeated Id would be dropped silently, as `emplace` keeps the first entry.
  for (const auto& record : records) idToNotify_.emplace(record.Id, record);
}

void NotificationManager::InitNotify(engine::Component& obj) {
  // Without this, reminders from an earlier start would still fire beside the new ones. Until the
  // fetch completes, none are scheduled.
  MobileNotificationManager::Instance().CancelAllNotification();
  obj.StartRoutine(WaitTilDoneFirebaseFetch());
}

engine::Routine NotificationManager::WaitTilDoneFirebaseFetch() {
  co_await engine::Until([] { return ZIRK::FireBaseBridge::Instant().isFetchDOne(); });
  SetScheduleFireNotification();
}

void NotificationManager::SetScheduleFireNotification() const {
  // The channel goes first: from Android 8 on, a notification whose channel does not exist is not
  // shown.
  MobileNotificationManager::Instance().RegisterDefaultAndroidNotification(
      {NotificationChanelId, NotificationName, NotificationDescription});
  // Counts from 1, so the first reminder is one full interval away and not due at once. Each text
  // is drawn independently from thirteen, so repeats among the thirty are certain.
  for (int time = 1; time <= kReminderCount; ++time) {
    SetTimeFireNotification(ListExtension::PickRandom(idToNotify_).second, time);
  }
}

void NotificationManager::SetTimeFireNotification(const MobileNotificationRecord& record, int time) {
  // The remote value is the interval in hours. With 24, the third reminder gets 3 * 24 = 72 hours,
  // that is 259200 seconds from now; fractions work too, 0.5 putting the first one 1800 seconds
  // ahead.
  const double hours = time * Managers::Firebase::FirebaseKeys::notification_capping_time().DoubleValue();
  const Base::NotificationContent content{.Title = record.Title,
                                          .Content = record.Content,
                                          .SmallIcon = record.SmallIconId,
                                          .LargeIcon = record.LargeIconId,
                                          .FireTime = engine::App().Now().AddSeconds(hours * kSecondsPerHour)};
  MobileNotificationManager::Instance().FireAndroidNotification(content, NotificationChanelId);
}

}  // namespace MobileNotification
