#include <future>

#include "platform/AppUpdateStandIn.h"
#include "platform/AttributionStandIn.h"
#include "platform/ConsentStandIn.h"
#include "platform/RemoteConfigStandIn.h"
#include "sdk/Scripts/AppFlyer/AppFlyerBridge.h"
#include "sdk/Scripts/GDPRScript.h"
#include "tests/support/SdkRun.h"

namespace {

using namespace engine;
using namespace platform;
using namespace ZIRK;

class SdkServices : public testing_support::SdkRun {
 protected:
  static FireBaseBridge& Firebase() { return FireBaseBridge::Instant(); }
  static std::string Remote(const std::string& key) { return FireBaseBridge::GetValueRemote(key).StringValue(); }
  // Adds three booleans, so 3 means that every adapter switch is on and 0 that none is.
  static int AdapterSwitchesOn() {
    const auto& told = AdMob().adapterConsent;
    return told.liftoffGdpr + told.liftoffCcpa + told.mintegral;
  }
};

TEST(RemoteValue, ReadsBooleansAndNumbersStrictly) {
  const auto value = [](const char* text) { return TovConfigValue(text, "key"); };
  for (const char* text : {"1", "TRUE", "t", "Yes", "y", "ON"}) EXPECT_TRUE(value(text).BooleanValue()) << text;
  for (const char* text : {"0", "false", "F", "no", "n", "off", ""}) EXPECT_FALSE(value(text).BooleanValue()) << text;
  // Spaces are not trimmed for booleans, unlike for the number below, which may also have a plus
  // sign and commas between thousands.
  for (const char* text : {"2", "maybe", " true"}) EXPECT_THROW(value(text).BooleanValue(), std::invalid_argument);
  EXPECT_EQ(value(" +1,234.5 ").DoubleValue(), 1234.5);
  // The value passes through a float, so it equals 0.1f widened to double and not the double 0.1.
  EXPECT_EQ(value("0.1").FloatValue(), static_cast<double>(0.1f));
  EXPECT_EQ(value("-3").LongValue(), -3);
  for (const char* text : {"", "1x", "nan", "1.2,3"}) EXPECT_THROW(value(text).DoubleValue(), std::invalid_argument);
  // The second text is a whole number, but too large for 64 bits.
  for (const char* text : {"1.5", "99999999999999999999"}) EXPECT_THROW(value(text).LongValue(), std::invalid_argument);
}

TEST_F(SdkServices, AFetchReplacesTheDefaultsAndReleasesWaitingEvents) {
  data.Write("remote_config.json", R"({"show_normal_banner":"false","extra":"7"})");
  Prepare();
  // Names and values are tidied on sending: "a key" becomes a_key, "x.y/z+1" becomes xyz+1, and
  // the number 2 becomes text.
  Firebase().LogEventWithParameterAsync("table", EventTable{{"a key", "x.y/z+1"}, {"n", 2}});
  // One parameter without a value drops the whole event, while an event with no parameters at all
  // is sent.
  Firebase().LogEventWithParameterAsync("spoilt", EventTable{{"a", "b"}, {"empty", {}}});
  Firebase().LogEventWithParameterAsync("bare", AnalyticsParameters{});
  std::string heard;
  for (const char* key : {"extra", "absent"}) Firebase().GetValueRemoteAsync(key, [&](auto& text) { heard += text; });
  // Until the fetch is through, a known key gives its default and an unknown one "0".
  EXPECT_EQ(Remote("show_normal_banner"), "true");
  EXPECT_EQ(Remote("extra"), "0");
  EXPECT_TRUE(Sent("table").empty());

  Wait(1.2);
  EXPECT_EQ(Remote("show_normal_banner"), "false");
  // The file doesn't have this key, so its default outlives the fetch.
  EXPECT_EQ(Remote("notification_capping_time"), "24");
  EXPECT_EQ(heard, "7");
  EXPECT_EQ(Sent("table").dump(), R"([{"a_key":"xyz+1","n":"2"}])");
  EXPECT_EQ(Sent("bare").dump(), "[{}]");
  EXPECT_TRUE(Sent("spoilt").empty());
}

TEST_F(SdkServices, AFailedFetchKeepsTheDefaultsAndEventsLeaveAfterSixMinutes) {
  struct Case {
    const char* logged;
    bool online = true;
    bool throttled = false;
    DependencyStatus dependencies = DependencyStatus::Available;
    const char* file = R"({"show_normal_banner":"false"})";
  };
  // Each row spoils one thing and leaves the other members at values that would let the fetch
  // succeed.
  const Case cases[] = {
      {.logged = "Fetch failed for unknown reason", .online = false},
      {.logged = "Fetch throttled until 2026-01-01 13:00:00", .throttled = true},
      {.logged = "dependencies: UnavailableOther", .dependencies = DependencyStatus::UnavailableOther},
      {.logged = "remote_config.json is malformed", .file = R"({"show_normal_banner":)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    data.Write("remote_config.json", c.file);
    // Emptied for each case, so that an event sent by the one before isn't counted.
    data.Write("analytics.jsonl", "");
    Prepare(c.online);
    Steer<RemoteConfigStandIn>().throttled = c.throttled;
    Steer<RemoteConfigStandIn>().dependencies = c.dependencies;
    Firebase().LogEventWithOneParam("late");
    // 359 seconds fall just short of six minutes, and the 2 below step just past them.
    Wait(359);
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_TRUE(Sent("late").empty());
    Wait(2);
    EXPECT_EQ(Sent("late").size(), 1u);
    EXPECT_FALSE(Firebase().isFetchDOne());
    EXPECT_EQ(Remote("show_normal_banner"), "true");
  }
}

TEST_F(SdkServices, TheBlockingLookupServesOnlyOtherThreads) {
  data.Write("remote_config.json", R"({"extra":"7"})");
  Prepare();
  Boot();
  // The lookup blocks its caller. On the thread that steps the frames it would stop the very
  // frames it waits for, so it throws there.
  EXPECT_THROW(Firebase().GetConfigValueRemoteAsync("extra"), std::logic_error);
  // The async policy is needed: a deferred call would never become ready in the loop below.
  auto value = std::async(std::launch::async, [] { return Firebase().GetConfigValueRemoteAsync("extra"); });
  while (value.wait_for(std::chrono::seconds(0)) != std::future_status::ready) Frames(1);
  EXPECT_EQ(value.get(), "7");
}

TEST_F(SdkServices, ALevelsEndTellsItsTimeAndWhetherItWasStarted) {
  Prepare();
  Boot();
  Firebase().LogLevelStart(4, 2);
  Wait(3);
  // Level 5 ends though level 4 was started. The time still runs from that start, about 3 seconds,
  // and the error names level 5.
  Firebase().LogLevelEnd(5, LevelState::skip, 2);
  Wait(1);
  const Json end = Sent("level_end").at(0);
  EXPECT_NEAR(end["time_play"].get<double>(), 3, 0.05);
  EXPECT_EQ(end["time_stamp"], Sent("level_start").at(0)["time_stamp"]);
  EXPECT_EQ(end["status"], "skip");
  EXPECT_EQ(end["error"], "5_not_start!");
  EXPECT_EQ(Firebase().CurrentLevel(), 0);
}

TEST_F(SdkServices, ASecondSingletonRemovesItselfAndStartsNothing) {
  Configure({}, {{"AppFlyer_DevKey", "made-up"}});
  Prepare();
  const Ref first(Firebase());
  const Ref second(Tree().Root().AddChild("Second").Add<FireBaseBridge>());
  Tree().Root().AddChild("Attribution").Add<AppFlyerBridge>();
  Tree().Register("Next", [](SceneObject&) {});
  // The first bridge has to live through the change of scene, and the one fetch shows that the
  // second never began its own.
  Tree().LoadScene("Next");
  Wait(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(first->Object().name, "Singleton_ZIRK.FireBaseBridge");
  EXPECT_EQ(Steer<RemoteConfigStandIn>().fetchCount, 1);
  EXPECT_EQ(Steer<AttributionStandIn>().startedWith, "made-up");
}

TEST_F(SdkServices, TheAdaptersHearOfConsentOnlyIfItIsGivenOrNotRequired) {
  Configure({});
  Prepare();
  Boot();
  // No test device is set, so consent isn't required: no form appears and all adapters are told
  // yes.
  EXPECT_FALSE(OnSystemLayer("Consent"));
  EXPECT_EQ(AdapterSwitchesOn(), 3);

  Configure({}, {{"ConsentTestDeviceId", ConsentStandIn::kDeviceId}});
  for (const auto& [button, switchesOn] : {std::pair{"accept", 3}, {"refuse", 0}}) {
    SCOPED_TRACE(button);
    // Forgets the answer of the round before, so that the form appears again.
    data.Write("prefs.json", "{}");
    Prepare();
    // Two scripts ask for consent at once, and a single tap must settle both.
    for (const char* name : {"One", "Two"}) Tree().Root().AddChild(name).Add<GDPRScript>();
    Boot();
    EXPECT_EQ(AdapterSwitchesOn(), 0);
    Tap(button);
    Wait(1);
    EXPECT_FALSE(App().IsSuspended()) << "two requests share one form";
    EXPECT_EQ(AdapterSwitchesOn(), switchesOn);

    // prefs.json is kept this time, so the earlier answer holds without a new form.
    Prepare();
    Boot();
    EXPECT_FALSE(OnSystemLayer("Consent"));
    EXPECT_EQ(AdapterSwitchesOn(), switchesOn);
  }
}

TEST_F(SdkServices, APhoneStartsTheBestUpdateThatIsAllowed) {
  using enum UpdateType;
  struct Case {
    bool isPhone, immediate, flexible;
    UpdateError error;
    std::vector<UpdateType> started;
    const char* logged;
  };
  // An immediate update wins where both kinds are allowed. With neither allowed, with an error, or
  // off a phone, nothing is started.
  const Case cases[] = {{true, true, true, UpdateError::None, {Immediate}, "Start Immediate Update"},
                        {true, false, true, UpdateError::None, {Flexible}, "Flexible Update 50%"},
                        {true, false, false, UpdateError::None, {}, "Get update Info success"},
                        {true, true, true, UpdateError::Unknown, {}, "There is some errors on update"},
                        {false, true, true, UpdateError::None, {}, "Create Update Manager"}};
  for (const Case& c : cases) {
    Prepare();
    auto& store = Steer<AppUpdateStandIn>();
    store.isPhone = c.isPhone;
    store.error = c.error;
    // Set before Boot, because the check has already run by the time Boot returns.
    store.waiting = {UpdateAvailability::UpdateAvailable, c.immediate, c.flexible};
    Boot();
    EXPECT_EQ(store.started, c.started) << c.logged;
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
  }
}

}  // namespace
