#include <algorithm>

#include "Scripts/GDPR/GDPRScript.h"
#include "Scripts/MobileNotification/NotificationManager.h"
#include "engine/resources/Json.h"
#include "platform/ConsentStandIn.h"
#include "platform/DeviceStandIns.h"
#include "platform/SdkStandIns.h"
#include "tests/support/Game.h"

namespace {

using namespace engine;

class OutsideServices : public testing_support::Game {
 protected:
  void Start(bool online = true) {
    StartEngine();
    platform::ProvideDeviceStandIns(false);
    platform::ProvideSdkStandIns(online);
  }
  Json RemindersAfterAStart(bool online = true) {
    Start(online);
    MobileNotification::NotificationManager::Instance().InitNotify(Tree().Root().AddChild("Host").Add<Component>());
    Wait(0.9);
    return ParseJson(data.Read("notifications.json"));
  }
};

TEST_F(OutsideServices, EachStartReplacesTheThirtyReminders) {
  const Json daily = RemindersAfterAStart();
  ASSERT_EQ(daily.size(), 30u);
  // The clock starts at noon on 1 January, so the thirtieth daily reminder falls thirty days
  // later.
  EXPECT_EQ(daily.back()["fireTime"], "2026-01-31 12:00:00");
  EXPECT_EQ(daily.back()["channel"], "game_notify_chanel");
  EXPECT_TRUE(std::ranges::any_of(daily, [&](const Json& each) { return each["title"] != daily[0]["title"]; }));

  data.Write("remote_config.json", R"({"notification_capping_time":"0.5"})");
  const Json halfHourly = RemindersAfterAStart();
  ASSERT_EQ(halfHourly.size(), 30u);
  // The configured 0.5 is taken in hours: noon plus 30 minutes.
  EXPECT_EQ(halfHourly.front()["fireTime"], "2026-01-01 12:30:00");

  // Offline, the earlier list is emptied and not left in place.
  EXPECT_EQ(RemindersAfterAStart(false), Json::array());
}

TEST_F(OutsideServices, TheConsentFormComesBackWhileConsentIsRequired) {
  struct Insistent : platform::ConsentStandIn {
    bool insists = true;
    platform::ConsentStatus Status() const override {
      return insists ? platform::ConsentStatus::Required : ConsentStandIn::Status();
    }
  };
  Start();
  const auto consent = std::make_shared<Insistent>();
  App().Provide<platform::Consent>(consent);
  Tree().Root().AddChild("GDPR").Add<GDPR::GDPRScript>();
  Wait(1);
  // Consent is still required after a refusal, so the form returns and offers accept.
  Tap("Consent/refuse");
  Wait(1);
  // Must precede the tap, or consent would still count as required after accepting.
  consent->insists = false;
  Tap("Consent/accept");
  Wait(1);
  EXPECT_TRUE(Buttons().empty());

  Start(false);
  Tree().Root().AddChild("GDPR").Add<GDPR::GDPRScript>();
  Wait(1);
  EXPECT_TRUE(Logged("GDPR OnConsentInfoUpdated Error: "));
}

}  // namespace
