#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/AdvertOnScreen.h"
#include "platform/YandexAdsStandIn.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"
#include "sdk/Scripts/Ad/InitModule/Init_.h"
#include "tests/support/SdkRun.h"

namespace {

using namespace engine;
using namespace ZIRK;
using enum AD_TYPE;
using enum AD_NETWORK;
using enum AdUnitState;
using Events = std::vector<std::string>;

/// The templates of the fake network, as small as the units allow: a first child, a text, and the buttons.
void RegisterFakeTemplates() {
  const auto advert = [](const char* format, std::vector<const char*> buttons) {
    return [format, buttons](SceneObject& root) {
      Canvas::AddTo(root, 1, Canvas::RenderMode::ScreenSpaceOverlay);
      if (*format) root.Add<platform::AdvertOnScreen>(format);
      // The band has to keep this name and stay the first child: BandOf finds it by name, and the
      // last test takes it as Child(0).
      SceneObject& band = root.AddChild("band");
      band.Add<ColorRect>(Color{});
      band.AddChild("descriptionTxt").Add<Text>();
      for (int i = 0; i < std::ssize(buttons); ++i) {
        SceneObject& button = band.AddChild(buttons[i], Vec2(200 * i, 0)).SetSize({150, 150});
        button.Add<Button>();
        button.AddChild("label").Add<Text>();
      }
    };
  };
  Tree().Register("AD/Aoa", advert("Aoa", {"close"}));
  Tree().Register("AD/Interstitial", advert("Inter", {"close"}));
  Tree().Register("AD/Rewarded", advert("Reward", {"close", "reward"}));
  Tree().Register("AD/Banner", advert("", {}));
  // The one template with a sizeBtn, which the tests press for Collapse as well as MRecs.
  Tree().Register("AD/Mrecs", advert("", {"sizeBtn"}));
}

/// In screen pixels.
Rect Band(float left, float top, float width, float height) { return {{left, top}, {left + width, top + height}}; }

class NetworkUnits : public testing_support::SdkRun {
 protected:
  /// `steer` sets the stand-ins up before the SDK starts.
  void Start(AD_NETWORK network, const std::vector<AD_TYPE>& formats, Json settings = Json::object(),
             const std::function<void()>& steer = {}) {
    // Units are appended to the lists that `settings` already holds, so after an Admob unit in the
    // settings this network's unit gets index 1.
    for (const AD_TYPE format : formats) {
      settings["adUnits"][ToString(format)]["AdUnitDatas"].push_back(
          {{"network", ToString(network)}, {"UnitId", "unit"}});
    }
    assets.Write("ZIRK_Data.json", settings.dump());
    Prepare();
    RegisterFakeTemplates();
    if (steer) steer();
    Boot();
    events.clear();
    for (const AD_TYPE format : formats) {
      for (const AdUnitEvent unitEvent : kAdUnitEvents) {
        // The callback ignores the network and the format, so a test that starts two formats gets
        // both in one list.
        Bridge().AddCallback(format, unitEvent, [this, unitEvent](AD_NETWORK, const AdEventData& datas) {
          events.push_back(ToString(unitEvent));
          if (unitEvent == AdUnitEvent::OnPaid) paid = datas;
        });
      }
    }
    Frames(1);
  }
  static platform::YandexAdsStandIn& YandexAds() { return Steer<platform::YandexAdsStandIn>(); }

  /// A shown button of a fake advert, or null.
  static Button* FakeButton(const std::string& name) {
    for (Button* button : Tree().Root().AllInChildren<Button>()) {
      if (button->IsLive() && button->Object().name == name) return button;
    }
    return nullptr;
  }
  static void TapFake(const std::string& name) {
    Button* button = FakeButton(name);
    // ASSERT leaves only this helper, before the null button is used; the calling test goes on.
    ASSERT_TRUE(button) << name;
    App().Touches().Press(0, button->ScreenRect().Centre());
    App().Touches().Release(0);
    Frames(2);
  }
  /// Shows the fake network's advert, again after each simulated failure, once it has loaded.
  void ShowFake(AD_TYPE format) {
    // A failed show ends in Interupt. Each round clears both lists, so they hold only the show
    // that worked.
    for (int attempt = 0; attempt < 20; ++attempt) {
      if (format != Banner) WaitUntilReady(format);
      states.clear();
      events.clear();
      Bridge().ShowAd(format, 0, Record(), false, "Shop");
      Frames(2);
      if (states.back() != Interupt) return;
    }
    FAIL() << "every show failed";
  }

  /// Until the job queue has passed on the events raised so far.
  static void WaitForEvents() { Wait(0.2); }
  /// Ready, with the events of the load passed on. A fake unit that reloads may still be ready from before.
  static void WaitUntilReady(AD_TYPE format) {
    // A unit may begin to reload while the events are passed on, so readiness is asked again
    // afterwards. The loops have no limit: call this only for a unit that can load.
    do {
      while (!Bridge().IsAdLoaded(format)) Frames(1);
      WaitForEvents();
    } while (!Bridge().IsAdLoaded(format));
  }
  /// To the nearest second.
  static int SecondsToNextRequest() {
    // Gives up after 100 seconds, which is longer than the longest wait tested, 64. The cast drops
    // the fraction, so 4.02 seconds become 4.
    const double start = App().RealTime();
    const int before = YandexAds().requests["unit"];
    while (YandexAds().requests["unit"] == before && App().RealTime() - start < 100) Frames(1);
    return static_cast<int>(App().RealTime() - start);
  }
  /// The band of a fake unit's template, in screen pixels.
  static Rect BandOf(AD_TYPE format) {
    return Tree().Root().Find(ToString(format) + "Module")->Find("band")->Get<ColorRect>()->ScreenRect();
  }
  static int ShownBanners() {
    int shown = 0;
    // Yandex banners carry the unit id as their name, and Start gives its units the id "unit". A
    // count of 2 would mean that a replaced banner is still up.
    for (const auto& child : Tree().SystemLayer().Children()) shown += child->name == "unit" && child->IsShown();
    return shown;
  }

  Events events;
  // Data of the latest OnPaid. Start doesn't reset it, so it may stem from an earlier case.
  AdEventData paid;
};

// The order within each row is part of the check and differs between units: Admob's and Yandex's
// Reward report Watched before Closed, their Inter after it, and the fake Aoa raises OnShowed
// before OnPreOpen.
TEST_F(NetworkUnits, EachUnitReportsItsOwnStatesAndEvents) {
  const struct {
    AD_NETWORK network;
    AD_TYPE format;
    States states;
    Events events;
    /// Just after the advert has gone.
    bool readyAfterClose;
  } cases[] = {
      {Admob,
       Reward,
       {PreOpen, Open, Click, Watched, Closed},
       {"OnPreOpen", "OnShowed", "OnPaid", "OnClick", "OnRewarded", "OnClosed", "OnLoaded"},
       false},
      {Admob,
       Inter,
       {PreOpen, Open, Click, Closed, Watched},
       {"OnPreOpen", "OnShowed", "OnPaid", "OnClick", "OnClosed", "OnLoaded"},
       false},
      {Admob,
       Aoa,
       {PreOpen, Open, Click, Closed},
       {"OnPreOpen", "OnShowed", "OnPaid", "OnClick", "OnClosed", "OnLoaded"},
       false},
      {Admob, Banner, {PreOpen, Click}, {"OnPreOpen", "OnPaid", "OnClick"}, true},
      {Yandex,
       Reward,
       {PreOpen, Open, Click, Watched, Closed},
       {"OnPreOpen", "OnShowed", "OnPaid", "OnClick", "OnRewarded", "OnClosed"},
       false},
      {Yandex,
       Inter,
       {PreOpen, Open, Click, Closed, Watched},
       {"OnPreOpen", "OnShowed", "OnPaid", "OnClick", "OnClosed", "OnLoaded"},
       true},
      {Yandex, Banner, {PreOpen, Click}, {"OnPreOpen", "OnPaid", "OnClick"}, true},
      {Base, Reward, {PreOpen, Open, Watched, Watched, Closed}, {"OnPreOpen", "OnRewarded", "OnRewarded"}, true},
      {Base, Inter, {PreOpen, Open, Closed}, {"OnPreOpen"}, true},
      {Base, Aoa, {PreOpen, Open, Closed}, {"OnShowed", "OnPreOpen", "OnClosed"}, false},
      {Base, Banner, {PreOpen, Open}, {"OnPreOpen"}, true},
      {Base, Collapse, {PreOpen, Click, Open, Click}, {"OnClick", "OnPreOpen", "OnClick"}, true},
      {Base, MRecs, {PreOpen, Click, Open, Click}, {"OnClick", "OnPreOpen", "OnClick"}, true},
  };
  for (const auto& [network, format, expectedStates, expectedEvents, readyAfterClose] : cases) {
    const std::string label = ToString(network) + " " + ToString(format);
    Start(network, {format});
    const bool fullScreen = format == Aoa || format == Inter || format == Reward;
    if (network == Base) {
      ShowFake(format);
      // The button stays after a tap and pays each time, hence two Watched and two OnRewarded.
      if (format == Reward) {
        TapFake("reward");
        TapFake("reward");
      }
      // The show itself already reports a Click before Open; this tap adds the last one.
      if (format == Collapse || format == MRecs) TapFake("sizeBtn");
      if (fullScreen) TapFake("close");
    } else {
      Bridge().ShowAd(format, 0, Record(), false, "Shop");
      Wait(1);
      Tap(fullScreen ? "visit" : "banner");
      if (fullScreen) {
        // A reward takes time to earn. Closed after about one second, as in the refusal test
        // below, the advert ends without Watched; here about four seconds pass first.
        Wait(format == Reward ? 3 : 0.5);
        Tap("close");
      }
    }
    Wait(0.1);
    // Read early, before a slower reload is through: Admob's Inter isn't ready yet, though its
    // OnLoaded is in the list half a second later.
    EXPECT_EQ(Bridge().IsAdLoaded(format), readyAfterClose) << label;
    EXPECT_FALSE(platform::AdvertOnScreen::Format()) << label;
    Wait(0.5);
    EXPECT_EQ(states, expectedStates) << label;
    EXPECT_EQ(events, expectedEvents) << label;
  }
}

TEST_F(NetworkUnits, AYandexBannerIsCentredByItsOddNumberingAndAReplacedOneGoes) {
  Start(Yandex, {Banner}, {{"BannerDefaultShow", true}},
        [] { Bridge().SetCappingTime([] { return 5.f; }, Banner, true); });
  ASSERT_EQ(ShownBanners(), 1);
  const Rect place = OnSystemLayer("banner")->Get<Button>()->ScreenRect();
  // The screen is 1080 by 1920, so its centre is (540, 960). Both comparisons allow less than a
  // pixel.
  EXPECT_LT(glm::distance(place.Centre(), Vec2(540, 960)), 1) << "CenterLeft is Yandex's centre";
  EXPECT_LT(glm::distance(place.Size(), Vec2(1080, 162)), 1) << "sticky at the screen's width";

  // Six seconds hold one period of 5, so the first request and one renewal make 2.
  Wait(6);
  EXPECT_EQ(YandexAds().requests["unit"], 2) << "the timer renews a shown banner";
  EXPECT_EQ(ShownBanners(), 1) << "the banner it replaced is gone";
  Bridge().HideAd(Banner);
  EXPECT_EQ(ShownBanners(), 0);
  // Lets a renewal already under way end before the count is taken. The 12 seconds that follow
  // would hold two more periods.
  Wait(6);
  const int requests = YandexAds().requests["unit"];
  Wait(12);
  EXPECT_EQ(YandexAds().requests["unit"], requests) << "a hidden banner is not renewed";
  EXPECT_EQ(ShownBanners(), 0);
}

// A null unitId marks a row that must not be paid. The revenue has to be a number in a JSON
// object, so the text "0.002" and the array [0.002] are turned down. A missing unit id is no
// obstacle and arrives as the text null.
TEST_F(NetworkUnits, AYandexImpressionPaysOnlyWhatItsJsonSays) {
  const struct {
    const char* impression;
    double revenue;
    /// The unit id that the paid event carries, as JSON text.
    const char* unitId;
  } cases[] = {
      {R"({"ad_unit_id":"unit","revenueUSD":0.002})", 0.002, R"("unit")"},
      {R"({"revenueUSD":0.5})", 0.5, "null"},
      {"not json", 0, nullptr},
      {R"({"ad_unit_id":"unit"})", 0, nullptr},
      {R"({"ad_unit_id":"unit","revenueUSD":"0.002"})", 0, nullptr},
      {"[0.002]", 0, nullptr},
  };
  for (const auto& [impression, revenue, unitId] : cases) {
    Start(Yandex, {Banner});
    YandexAds().impressionData = impression;
    const std::size_t before = Sent("ad_revenue_sdk").size();
    Bridge().ShowAd(Banner);
    Wait(1);
    Json sent = Sent("ad_revenue_sdk");
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    if (!unitId) {
      EXPECT_TRUE(sent.empty()) << impression;
      EXPECT_TRUE(Logged("without its revenue is not reported: " + std::string(impression))) << impression;
      EXPECT_EQ(std::ranges::count(events, "OnPaid"), 0) << impression;
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << impression;
    EXPECT_EQ(sent[0]["value"], revenue);
    EXPECT_EQ(sent[0]["ad_network"], "Yandex");
    // get throws if the value has another type, so these lines also fix the layout: the id as
    // text, then the revenue as a double.
    EXPECT_EQ(std::get<std::string>(paid.at(0)), unitId);
    EXPECT_EQ(std::get<double>(paid.at(1)), revenue);
  }
}

// The waits are two to the power of the failures counted. One load fails at boot, then one
// succeeds. Inter counts afresh after that success, so its next failure waits 2 seconds; Reward
// keeps its count, so the same failure is its second and waits 4.
TEST_F(NetworkUnits, YandexRetriesWaitLongerWhereTheCountIsNeverReset) {
  const std::pair<AD_TYPE, std::vector<int>> cases[] = {{Inter, {2, 4, 8, 16, 32}}, {Reward, {4, 8, 16, 32, 64}}};
  for (const auto& [format, waits] : cases) {
    Start(Yandex, {format}, Json::object(), [] { YandexAds().noFill = true; });
    YandexAds().noFill = false;
    Wait(1);
    ASSERT_TRUE(Bridge().IsAdLoaded(format));
    YandexAds().noFill = true;
    Bridge().LoadAd(format);
    // LoadAd's own request is already counted, so the first measurement runs from it to the first
    // retry, and each later one from the retry before.
    for (const int wait : waits) EXPECT_EQ(SecondsToNextRequest(), wait) << ToString(format);
  }
}

TEST_F(NetworkUnits, AShowRefusedByAYandexRewardedUnitLeavesItsAdvertOnScreenCounted) {
  // The Yandex unit is the second one, after one that AdMob serves.
  Start(Yandex, {Reward}, ParseJson(R"({"adUnits":{"Reward":{"AdUnitDatas":[{"network":"Admob","UnitId":"a"}]}}})"));
  Bridge().ShowAd(Reward, 1, Record(), false, "Shop");
  Wait(1);
  Init_& yandex = Bridge().GetModule(Yandex);
  const AdUnitModule& unit = *yandex.AdUnitModules().at(Reward);
  ASSERT_TRUE(unit.IsUnitShowed());
  // One unit of another network, and one beyond the list.
  std::vector<std::pair<int, AdUnitState>> refused;
  for (const int ID : {0, 5}) {
    // Goes straight to the module with a callback of its own, so the refusals stay out of
    // `states`. Index 0 is Admob's unit, and 5 lies past the list of two.
    yandex.ShowAsync(
        Reward, [&refused](int id, AdUnitState state) { refused.emplace_back(id, state); }, ID, "Shop");
    Frames(1);
    // A refused show must leave the flag alone, or the advert on screen would count as gone.
    EXPECT_TRUE(unit.IsUnitShowed()) << ID;
  }
  EXPECT_TRUE(Logged("wrong ad net Admob - but current is Yandex"));

  Tap("close");
  Wait(1);
  EXPECT_EQ(refused, (std::vector<std::pair<int, AdUnitState>>{{0, None}, {5, None}}));
  EXPECT_EQ(states, (States{PreOpen, Open, Closed}));
  EXPECT_FALSE(unit.IsUnitShowed());
}

TEST_F(NetworkUnits, AFakeNativeUnitIsLeftOutAndItsShowsEndInNone) {
  Start(Base, {Native, Banner});
  EXPECT_TRUE(Logged("Could not create ad unit ZIRK.AdUnitModuleNative_Base: A fake native advert is not implemented"));
  EXPECT_FALSE(Tree().Root().Find("NativeModule"));
  // One show goes through the bridge and one straight to the module; each must end in a single
  // None.
  Bridge().ShowAd(Native, 0, Record());
  Bridge().GetModule(AD_NETWORK::Base).ShowAsync(Native, Record(), 0, {});
  Wait(1);
  EXPECT_EQ(states, (States{None, None}));
  ShowFake(Banner);
  EXPECT_EQ(states, (States{PreOpen, Open})) << "the module's other formats work";
}

// The bands follow from a 1080 by 1920 screen. A 540 by 230.4 banner at the bottom right starts at
// y 1920 - 230.4 = 1689.6. Collapse starts 432 wide, centred at x (1080 - 432) / 2 = 324; one
// press makes it 820.8 wide and a second brings the first size back.
TEST_F(NetworkUnits, FakeBandsHangWhereThePositionsSayAndTheButtonResizesThem) {
  const struct {
    AD_TYPE format;
    Json settings;
    int presses;
    Rect band;
    const char* label;
  } cases[] = {
      {Banner, Json::object(), 0, Band(0, 0, 540, 230.4f), nullptr},
      {Banner, {{"BannerPosition", "BottomRight"}}, 0, Band(540, 1689.6f, 540, 230.4f), nullptr},
      {Collapse, Json::object(), 0, Band(324, 0, 432, 576), "Collapse"},
      {Collapse, Json::object(), 1, Band(129.6f, 0, 820.8f, 230.4f), "Full"},
      {Collapse, {{"CollapsePosition", "BottomCenter"}}, 2, Band(324, 1344, 432, 576), "Collapse"},
      {MRecs,
       {{"BannerPosition", "TopRight"}, {"CollapsePosition", "BottomLeft"}},
       1,
       Band(540, 0, 540, 230.4f),
       "Full"},
  };
  for (const auto& [format, settings, presses, band, label] : cases) {
    Start(Base, {format}, settings);
    ShowFake(format);
    for (int press = 0; press < presses; ++press) TapFake("sizeBtn");
    const Rect seen = BandOf(format);
    EXPECT_LT(glm::distance(seen.min, band.min), 1) << ToString(format) << " " << settings.dump();
    EXPECT_LT(glm::distance(seen.Size(), band.Size()), 1) << ToString(format) << " " << settings.dump();
    if (label) {
      EXPECT_EQ(FakeButton("sizeBtn")->Object().GetInChildren<Text>()->text, label);
    }
    EXPECT_EQ(Tree().Root().Find(ToString(format) + "Module")->GetInChildren<Text>()->text,
              "Korvo SDK " + ToString(format) + " base \n ID: unit \n Ad network: Base");
  }
}

// Calls ShowAd directly, since ShowFake would hide the failures by trying again. No particular
// show has to fail, so a range is checked: 1 to 11 failures in 40 shows.
TEST_F(NetworkUnits, AFakeShowFailsNowAndThenAndTheUnitCanBeShownAgainAtOnce) {
  const struct {
    AD_TYPE format;
    Events eventsOfAFailure;
    const char* failedLoad;
  } cases[] = {{Inter, {"OnPreOpen"}, "[Pellor3rdLib]==>  Inter - unit  load failed! <=="},
               {Aoa, {"OnShowFailed", "OnPreOpen"}, "[Pellor3rdLib]==> Aoa load failed! <=="}};
  for (const auto& [format, eventsOfAFailure, failedLoad] : cases) {
    Start(Base, {format});
    int failures = 0;
    for (int show = 0; show < 40; ++show) {
      WaitUntilReady(format);
      states.clear();
      events.clear();
      Bridge().ShowAd(format, 0, Record());
      WaitForEvents();
      if (states == States{PreOpen, Interupt}) {
        ++failures;
        EXPECT_FALSE(platform::AdvertOnScreen::Format());
        // Inter has no event for a failed show, while Aoa raises OnShowFailed even before
        // OnPreOpen.
        EXPECT_EQ(events, eventsOfAFailure) << ToString(format);
        continue;
      }
      ASSERT_EQ(states, (States{PreOpen, Open})) << ToString(format);
      TapFake("close");
    }
    EXPECT_GT(failures, 0) << ToString(format);
    EXPECT_LT(failures, 12) << ToString(format);
    // Loads fail now and then too. WaitUntilReady sits such failures out, so the log has to prove
    // them.
    EXPECT_TRUE(Logged(failedLoad)) << ToString(format);
  }
}

TEST_F(NetworkUnits, AFakeBannerShowsItselfOnLoadingUnlessTheBuildCheats) {
  for (const bool cheat : {false, true}) {
    Start(Base, {Banner}, {{"BannerDefaultShow", true}, {"CHEAT_BUILD", cheat}});
    // The reference is used across the later load, so the unit must hide and show this same
    // object, not build a new one.
    const SceneObject& placeholder = Tree().Root().Find("BannerModule")->Child(0);
    Wait(10);
    EXPECT_EQ(placeholder.IsShown(), !cheat) << "cheat " << cheat;
    Bridge().LoadAd(Banner);
    EXPECT_FALSE(placeholder.IsShown()) << "a load hides it";
    Wait(10);
    EXPECT_EQ(placeholder.IsShown(), !cheat) << "and the next load shows it again";
  }
}

}  // namespace
