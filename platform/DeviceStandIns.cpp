#include "platform/DeviceStandIns.h"

#include "engine/core/Application.h"
#include "platform/handset/LocalHandset.h"
#include "platform/notifications/FileNotifications.h"
#include "platform/standin/ProvideAs.h"
#include "platform/store/BrowserStorePage.h"
#include "platform/store/RecordedStorePage.h"

namespace platform {

using engine::App;

void ProvideDeviceStandIns(bool opensStorePages) {
  ProvideAs<Handset, Vibrator, Permissions, ActivityManager>(std::make_shared<LocalHandset>());
  ProvideAs<Notifications>(std::make_shared<FileNotifications>(App().DataFile("notifications.json")));
  App().beforeFrame.Add([] { App().Service<FileNotifications>().Flush(); });
  if (opensStorePages) {
    ProvideAs<StorePage>(std::make_shared<BrowserStorePage>());
  } else {
    ProvideAs<StorePage>(std::make_shared<RecordedStorePage>());
  }
}

}  // namespace platform
