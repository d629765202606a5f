#include "engine/ui/Canvas.h"
#include "platform/AdvertOnScreen.h"
#include "sdk/Scripts/Ad/InitModule/Init_.h"
#include "sdk/Scripts/Ad/NoAdPopUp.h"
#include "tests/support/SdkRun.h"

namespace {

using namespace engine;
using namespace ZIRK;
using enum AD_TYPE;
using enum AdUnitState;
using platform::AdvertOnScreen;

class Adverts : public testing_support::SdkRun {
 protected:
  void Start(const std::vector<std::string>& formats, const Json& settings = Json::object()) {
    Configure(formats, settings);
    Prepare();
    Boot();
  }
  // The time on screen decides whether a reward is earned: the tests here get no Watched for a
  // Reward closed after 2.8 seconds and do get it after 4. The last second lets the closing states
  // and the reload arrive before the caller checks them.
  void Watch(AD_TYPE format, double seconds, const AdPlacement& placement = {}) {
    Bridge().ShowAd(format, 0, Record(), false, placement);
    Wait(seconds);
    Tap("close");
    Wait(1);
  }
  /// To the nearest second.
  static int SecondsToNextRequest() {
    // Steps one frame at a time until the request count moves. The cast drops the fraction, so a
    // request seen a frame after the 2 second mark counts as 2. After 100 seconds it gives up, so
    // a request that never comes fails the comparison instead of hanging the run.
    const double start = App().RealTime();
    const int before = AdMob().requests["unit"];
    while (AdMob().requests["unit"] == before && App().RealTime() - start < 100) Frames(1);
    return static_cast<int>(App().RealTime() - start);
  }
};

TEST_F(Adverts, ARewardedAdvertFromLoadToReload) {
  Start({"Reward"});
  // The value is in millionths of the currency unit: 500 / 1,000,000 is the 0.0005 expected in the
  // revenue events below.
  AdMob().impressionValue = {500, "EUR"};
  EXPECT_TRUE(Bridge().isInitDone());
  Bridge().ShowAd(Reward, 0, Record(), true, "Win Popup!");
  // PreOpen is reported inside the ShowAd call itself; Open comes only as time passes.
  EXPECT_EQ(states, States{PreOpen});
  Wait(1);
  EXPECT_EQ(AdvertOnScreen::Format(), "Reward");
  EXPECT_TRUE(App().IsSuspended());
  Tap("visit");
  // With the second already waited this makes 3.1 seconds, long enough to earn the reward.
  Wait(2.1);
  Tap("close");
  EXPECT_FALSE(AdvertOnScreen::Format());
  Wait(1);

  EXPECT_EQ(states, (States{PreOpen, Open, Click, Watched, Closed}));
  EXPECT_TRUE(Bridge().IsAdLoaded(Reward));
  // One request at the boot and one for the reload after closing.
  EXPECT_EQ(AdMob().requests["unit"], 2);
  // The ads_ events carry the placement with its space turned into an underscore and its
  // exclamation mark dropped, while ad_revenue_sdk keeps the text as given. The first load comes
  // before any show and so reports "none"; the reload reports the placement last shown.
  const std::pair<const char*, const char*> expected[] = {
      {"ads_Reward_loaded", R"([{"placement":"none"},{"placement":"Win_Popup"}])"},
      {"ads_Reward_show", R"([{"placement":"Win_Popup"}])"},
      {"ads_Reward_click", R"([{"placement":"Win_Popup"}])"},
      {"ads_Reward_complete", R"([{"value":"1"}])"},
      {"CHECK_REV", R"([{"ad_platform":"Admob","value":0.0005,"currency":"EUR"}])"},
      {"ad_impression", R"([{"ad_platform":"AdMob","value":0.0005,"currency":"EUR"}])"},
      {"ad_revenue_sdk",
       R"([{"ad_format":"Reward","value":0.0005,"location":"Win Popup!","ad_network":"AdMob","world_id":0,"level":0}])"},
  };
  for (const auto& [name, params] : expected) EXPECT_EQ(Sent(name), ParseJson(params)) << name;
  const Json report = ParseJson(data.Read("attribution.jsonl"));
  EXPECT_EQ(report["revenue"], 0.0005);
  EXPECT_EQ(report["params"]["country"], "EUR");
  EXPECT_FALSE(Logged("[error]"));
}

TEST_F(Adverts, EachFormatHasItsOwnStatesAndPaysWithoutAPlacement) {
  // All are closed at 2.8 seconds, before a reward is due. Inter reports Watched all the same, and
  // after Closed, where an earned Reward reports it before.
  const std::pair<AD_TYPE, States> cases[] = {
      {Reward, {PreOpen, Open, Closed}}, {Inter, {PreOpen, Open, Closed, Watched}}, {Aoa, {PreOpen, Open, Closed}}};
  for (const auto& [format, expected] : cases) {
    Start({ToString(format)});
    // Only Aoa is given a placement, and its events must come out like those of the formats
    // without one: "value" in place of a placement, and an empty location.
    Watch(format, 2.8, format == Aoa ? AdPlacement("dropped") : std::nullopt);
    EXPECT_EQ(states, expected) << ToString(format);
    EXPECT_EQ(Sent("ads_" + ToString(format) + "_show").dump(), R"([{"value":"1"}])");
    const Json revenue = Sent("ad_revenue_sdk");
    ASSERT_FALSE(revenue.empty());
    EXPECT_EQ(revenue.back()["ad_format"], ToString(format));
    EXPECT_EQ(revenue.back()["location"], "");
  }
}

TEST_F(Adverts, AFailureToOpenInterruptsAndReloads) {
  Start({"Reward"});
  AdMob().failToShow = true;
  Bridge().ShowAd(Reward, 0, Record());
  Wait(1);
  // Interupt takes the place of Open, and no Closed follows it.
  EXPECT_EQ(states, (States{PreOpen, Interupt}));
  EXPECT_EQ(Sent("ads_Reward_fail").size(), 1u);
  AdMob().failToShow = false;
  // No load is asked for here, so this show can succeed only if the failed one made the unit
  // reload. Its states are added to those of the first show.
  Watch(Reward, 4);
  EXPECT_EQ(states, (States{PreOpen, Interupt, PreOpen, Open, Watched, Closed}));
}

TEST_F(Adverts, ACallbackThatThrowsStopsNothing) {
  Start({"Reward"});
  // Throws on every state it is given, so the advert has to get through opening, closing and
  // reloading with each report failing.
  Bridge().ShowAd(Reward, 0, [](int, AdUnitState) { throw std::runtime_error("oops"); });
  Wait(4);
  Tap("close");
  Wait(1);
  EXPECT_TRUE(Logged("Error on invoke PreOpen: oops"));
  EXPECT_TRUE(Logged("[Pellor3rdLib]==> Callback Closed - Reward error: \n"));
  EXPECT_TRUE(Logged("[error] oops\n"));
  EXPECT_TRUE(Bridge().IsAdLoaded(Reward));
}

TEST_F(Adverts, AnUnreadyAdvertIsRefusedLaterAndTheNoticeFadesOnce) {
  Configure({"Reward"});
  Prepare();
  Tree().Register("AD/NoAd", [](SceneObject& notice) { notice.Add<NoAdPopUp>(); });
  // Set before the boot so that the first load already fails and the unit has nothing to show.
  AdMob().noFill = true;
  Boot();
  Bridge().ShowAd(Reward, 0, Record(), true, "Shop");
  // A refusal is not reported inside the call; None arrives later.
  EXPECT_TRUE(states.empty());
  Wait(1);
  EXPECT_EQ(states, States{None});
  EXPECT_EQ(Sent("ads_Reward_fail").dump(), R"([{"errormsg":"AD_not_ready","placement":"Shop"}])");

  const SceneObject& notice = *Tree().Root().Find("NoAd");
  const Canvas& top = *notice.Parent()->Get<Canvas>();
  EXPECT_EQ(top.ReferenceSize().x, 1920);
  EXPECT_EQ(top.ReferenceSize().y, 1080);
  EXPECT_EQ(top.renderMode, Canvas::RenderMode::ScreenSpaceOverlay);
  // The notice is about a second into its fade here. A second refusal must not start it again:
  // alpha stays near 0.3 instead of jumping back to 1, and the notice is gone half a second later.
  // Once it is hidden, the next refusal shows it afresh at full alpha.
  Bridge().ShowAd(Reward, 0, {}, true);
  EXPECT_NEAR(notice.tint.a, 0.3, 0.02);
  EXPECT_NEAR(notice.LocalPosition().y, 10, 0.3);
  Wait(0.5);
  EXPECT_FALSE(notice.IsShown());
  Bridge().ShowAd(Reward, 0, {}, true);
  EXPECT_TRUE(notice.IsShown());
  EXPECT_EQ(notice.tint.a, 1);
}

TEST_F(Adverts, ASecondFullScreenAdvertIsRefused) {
  Start({"Reward", "Inter"});
  Bridge().ShowAd(Reward);
  EXPECT_FALSE(Bridge().IsAnyUnitShowing(Banner));
  Watch(Inter, 1);
  EXPECT_EQ(states, States{None});
  EXPECT_EQ(Sent("ads_Inter_fail").dump(), R"([{"errormsg":"Another_AD_showing"}])");
}

TEST_F(Adverts, CappingRefusesAndRestartsWhenAnyFullScreenAdvertCloses) {
  Start({"Reward", "Inter"});
  // The last argument decides when the cap starts to count: with true the format may show at once,
  // with false the 30 seconds run from this call, so the show 10 seconds later is refused.
  Bridge().SetCappingTime([] { return 30.f; }, Inter, true);
  EXPECT_TRUE(Bridge().checkCappingTime(Inter));
  Bridge().SetCappingTime([] { return 30.f; }, Inter, false);
  Wait(10);
  Bridge().ShowAd(Inter, 0, Record());
  Wait(1);
  EXPECT_EQ(states, States{None});
  EXPECT_EQ(Sent("ads_Inter_fail").dump(), R"([{"errormsg":"Capping_time"}])");

  // Closing the Reward restarts the count for Inter. Watch waits one second after the close, which
  // leaves 30 - 1 = 29.
  Watch(Reward, 1);
  float remaining = 0;
  EXPECT_FALSE(Bridge().checkCappingTime(remaining, Inter, 0));
  EXPECT_NEAR(remaining, 29, 0.2);
  Wait(30);
  EXPECT_TRUE(Bridge().checkCappingTime(Inter));
}

TEST_F(Adverts, FailedLoadsClimbTheRetryLadderAndASuccessResetsIt) {
  Configure({"Inter"});
  Prepare();
  AdMob().noFill = true;
  Bridge();
  // The wait up to this first request is not a step of the ladder, so its length is thrown away.
  SecondsToNextRequest();
  for (const int wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(SecondsToNextRequest(), wait);
  EXPECT_EQ(Sent("ads_Inter_loadFailed")[0].dump(), R"({"errormsg":"No_fill","placement":"none"})");

  AdMob().noFill = false;
  // Longer than the 64 seconds of the top step, so the pending retry falls within it and finds
  // fill.
  Wait(66);
  // Fill is taken away before the close so that the reload after it fails. The next call waits for
  // that reload, and the retry after it must come in 2 seconds again, not 64.
  AdMob().noFill = true;
  Bridge().ShowAd(Inter);
  Frames(1);
  Tap("close");
  SecondsToNextRequest();
  EXPECT_EQ(SecondsToNextRequest(), 2);
}

TEST_F(Adverts, AnAppOpenAdvertGoesStaleAndNeedNotBeRetried) {
  Start({"Aoa"});
  // Ten seconds short of four hours the advert still counts as loaded, so LoadAd sends no second
  // request. The next shift reaches four hours and the advert is stale.
  App().ShiftClock(4 * 3600 - 10);
  Bridge().LoadAd(Aoa);
  EXPECT_EQ(AdMob().requests["unit"], 1);
  App().ShiftClock(10);
  EXPECT_FALSE(Bridge().IsAdLoaded(Aoa));

  // With reloading off, the failed load stays the last one: 10 seconds would have been enough for
  // the early steps of the retry ladder.
  Bridge().SetReload(false, {Aoa});
  AdMob().noFill = true;
  Bridge().LoadAd(Aoa);
  Wait(10);
  EXPECT_EQ(AdMob().requests["unit"], 2);
  EXPECT_EQ(Sent("ads_Aoa_loadFailed").size(), 1u);
}

TEST_F(Adverts, ACheatBuildFakesAllButRewards) {
  Start({"Reward", "Inter"}, {{"CHEAT_BUILD", true}});
  Bridge().ShowAd(Inter, 0, Record());
  Frames(3);
  // The faked advert passes through its states within three frames and without PreOpen, whereas
  // the Reward below puts a real one on screen.
  EXPECT_EQ(states, (States{Open, Closed, Watched}));
  Bridge().ShowAd(Reward);
  Frames(1);
  EXPECT_EQ(AdvertOnScreen::Format(), "Reward");
}

TEST_F(Adverts, UnitIdsCountOverAllNetworksAndAMissingClassStopsNoOther) {
  // The Max unit takes Reward index 0 and the Admob unit index 1. A network without a module here
  // still uses up an index, so 0 and 1 are valid while 2 and -1 throw.
  Start({"Reward"}, ParseJson(R"({"adUnits":{"Aoa":{"AdUnitDatas":[{"network":"Yandex","UnitId":"y"}]},
                                             "Reward":{"AdUnitDatas":[{"network":"Max","UnitId":"m"}]}}})"));
  EXPECT_TRUE(Logged("no ad unit class ZIRK.AdUnitModuleAoa_Yandex"));
  EXPECT_FALSE(Bridge().IsAdLoaded(Aoa));
  EXPECT_EQ(Bridge().GetModule(Reward, 0).adNetWork(), AD_NETWORK::Base);
  EXPECT_TRUE(Bridge().IsAdLoaded(Reward, 1));
  EXPECT_THROW(Bridge().ShowAd(Reward, 2), std::out_of_range);
  EXPECT_THROW(Bridge().ShowAd(Reward, -1), std::out_of_range);

  // Goes to the Admob module directly, past the bridge's choice by index, with an index that
  // belongs to Max. The module has to notice the mismatch and refuse.
  Bridge().GetModule(AD_NETWORK::Admob).ShowAsync(Reward, Record(), 0, {});
  Wait(1);
  EXPECT_EQ(states, States{None});
  EXPECT_TRUE(Logged("wrong ad net Max - but current is Admob"));
}

TEST_F(Adverts, UnusableSettingsAreLoggedAndEveryShowIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"{", "ZIRK_Data"},
      {"[]", "expected an object"},
      {R"({"CHEAT_BUILD":"yes"})", "CHEAT_BUILD"},
      {R"({"adUnits":{"Reward":{"AdUnitDatas":[{"network":"Nobody"}]}}})", "network: unknown name \"Nobody\""}};
  for (const auto& [text, reason] : cases) {
    // Written straight to the file, because Configure takes parsed Json and could not produce
    // broken text.
    assets.Write("ZIRK_Data.json", text);
    Prepare();
    Boot();
    Bridge().ShowAd(Reward, 0, Record());
    Wait(1);
    EXPECT_EQ(states, States{None}) << text;
    EXPECT_TRUE(Logged(reason)) << text;
  }
}

TEST_F(Adverts, FiveTapsOfAFourthFingerOpenADebugger) {
  for (const auto& [spread, window] : {std::pair{100.f, "DebugPanel"}, {900.f, "AdInspector"}}) {
    Start({}, {{"IsMediationDebugger", true}, {"MEDIATION_NETWORK", "Yandex"}});
    // Three fingers stay down while the fourth taps. Only the second one's x differs between the
    // cases, and that distance picks the window.
    for (const int finger : {1, 2, 3}) App().Touches().Press(finger, {finger == 2 ? spread : 0, 500});
    Frames(3);
    for (int tap = 0; tap < 5; ++tap) {
      // Checked before every tap, the fifth included, so four taps must not be enough.
      EXPECT_FALSE(OnSystemLayer(window));
      App().Touches().Press(4, {500, 900});
      App().Touches().Release(4);
      Frames(3);
    }
    EXPECT_TRUE(OnSystemLayer(window)) << window;
  }
}

TEST_F(Adverts, OnARealClockTheNetworksThreadRunsFreeAndTheRunCanEndUnderAnAdvert) {
  Configure({"Reward"});
  ApplicationOptions options = Options();
  // Without the simulated clock, time is real and loading takes an unknown number of frames. That
  // is why the loops below wait for a condition instead of a fixed time.
  options.clock.reset();
  StartEngine(options);
  platform::ProvideSdkStandIns(true);
  Boot();
  // The advert has to load, play and close even while the time scale is zero. The loop first asks
  // whether the module holds the unit at all, since it may not be there yet.
  App().SetTimeScale(0);
  while (!Bridge().GetModule(Reward, 0).AdUnitModules().contains(Reward) || !Bridge().IsAdLoaded(Reward)) Frames(1);
  Bridge().ShowAd(Reward, 0, Record());
  Wait(4);
  Tap("close");
  while (states.back() != Closed || !Bridge().IsAdLoaded(Reward)) Frames(1);
  EXPECT_EQ(states, (States{PreOpen, Open, Watched, Closed}));

  // Left open on purpose: the test ends, and the engine is torn down, with this advert still on
  // screen.
  Bridge().ShowAd(Reward);
  Frames(2);
  EXPECT_EQ(AdvertOnScreen::Format(), "Reward");
}

}  // namespace
