#include "tests/support/SdkRun.h"

namespace {

using namespace engine;
using namespace ZIRK;
using enum AD_TYPE;
using enum AdUnitState;

class AdUnits : public testing_support::SdkRun {
 protected:
  void Start(const std::string& format, const Json& settings = Json::object()) {
    Configure({format}, settings);
    Prepare();
    Boot();
  }
  void Show(AD_TYPE format) {
    Bridge().ShowAd(format, 0, Record());
    Wait(1);
  }
  // An advert may exist on the system layer while hidden, so both are asked.
  static bool IsSeen(const std::string& name) { return OnSystemLayer(name) && OnSystemLayer(name)->IsShown(); }
  static void ExpectBannerAt(Vec2 centre, Vec2 size) {
    ASSERT_TRUE(IsSeen("banner"));
    const Rect rect = OnSystemLayer("banner")->Get<Button>()->ScreenRect();
    EXPECT_LT(glm::distance(rect.Centre(), centre), 1);
    EXPECT_LT(glm::distance(rect.Size(), size), 1);
  }
};

TEST_F(AdUnits, TheBannerIsSeenAndPaidOnlyOnceShown) {
  Start("Banner", {{"BannerPosition", "BottomCenter"}});
  EXPECT_FALSE(IsSeen("banner"));
  EXPECT_TRUE(Sent("ad_revenue_sdk").empty());
  Show(Banner);
  // The banner is 320 x 50 dp at three pixels to the dp. Y grows downwards, so at the bottom of a
  // 1920 pixel screen its centre is at 1920 - 75 = 1845.
  ExpectBannerAt({540, 1845}, {960, 150});
  Tap("banner");
  Wait(1);
  EXPECT_EQ(states, (States{PreOpen, Click}));
  // The hidden load paid nothing; the single payment comes with the show.
  EXPECT_EQ(Sent("ad_revenue_sdk").size(), 1u);
  Bridge().HideAd(Banner);
  EXPECT_FALSE(IsSeen("banner"));
}

TEST_F(AdUnits, ABannerShownWithoutFillAppearsAfterTheRetry) {
  Configure({"Banner"});
  Prepare();
  AdMob().noFill = true;
  Boot();
  Show(Banner);
  EXPECT_FALSE(IsSeen("banner"));
  AdMob().noFill = false;
  // No second show is made. The unit has to remember the one asked for while it was empty and put
  // the banner up when a retry brings it.
  Wait(5);
  ExpectBannerAt({540, 75}, {960, 150});
  EXPECT_EQ(AdMob().requests["unit"], 3);
}

TEST_F(AdUnits, TheBridgesReloadTimeRenewsABannerEvenWhileItIsHidden) {
  Configure({"Banner"});
  Prepare();
  Bridge().SetCappingTime([] { return 5.f; }, Banner, true);
  Boot();
  EXPECT_EQ(AdMob().requests["unit"], 1);
  Wait(10);
  // One request from the boot and one for each 5 seconds of the 10.
  EXPECT_EQ(AdMob().requests["unit"], 3);
  EXPECT_FALSE(IsSeen("banner"));
}

TEST_F(AdUnits, ARectangleWithAReloadTimeOfNothingReloadsOnceShownAndAtOnceWhenHidden) {
  Configure({"MRecs"});
  Prepare();
  // With a reload time of zero, requests would chain without end if every arrival scheduled the
  // next. The counts below pin down which steps may ask for an advert.
  Bridge().SetCappingTime([] { return 0.f; }, MRecs, true);
  Boot();
  EXPECT_EQ(AdMob().requests["unit"], 1) << "a hidden arrival schedules nothing";
  Show(MRecs);
  EXPECT_TRUE(IsSeen("banner"));
  EXPECT_EQ(states, (States{PreOpen, Open, Open})) << "on the show, and when the reloaded advert arrives";
  EXPECT_EQ(AdMob().requests["unit"], 2) << "the show reloads; the shown arrival schedules nothing";
  Bridge().HideAd(MRecs);
  EXPECT_EQ(AdMob().requests["unit"], 3);
  Wait(1);
  EXPECT_FALSE(IsSeen("banner"));
  EXPECT_EQ(AdMob().requests["unit"], 3);
}

TEST_F(AdUnits, EveryCollapsibleShowAsksForAFreshAdvert) {
  Start("Collapse");
  // Nothing is loaded ahead: the request goes out with the show, so that each one can carry its
  // own request id.
  EXPECT_EQ(AdMob().requests["unit"], 0);
  Show(Collapse);
  auto first = AdMob().lastExtras;
  EXPECT_EQ(first["collapsible"], "center");
  Tap("collapse");
  Wait(1);
  EXPECT_EQ(states, (States{PreOpen, Open, Watched, Closed}));
  EXPECT_FALSE(IsSeen("expanded"));
  Show(Collapse);
  EXPECT_TRUE(IsSeen("expanded"));
  EXPECT_NE(AdMob().lastExtras["collapsible_request_id"], first["collapsible_request_id"]);
}

TEST_F(AdUnits, ARectangleStartsHiddenAndIsCentredOnItsCustomPoint) {
  Start("MRecs", {{"MrecsPosition", "Custom"}, {"MrecsDefaultShow", true}});
  EXPECT_FALSE(IsSeen("banner"));
  Show(MRecs);
  // Custom without a Position means the point 0, 0, and the centre goes there, so part of the
  // rectangle lies off screen. Its 300 x 250 dp are 900 x 750 pixels here.
  ExpectBannerAt({0, 0}, {900, 750});
  EXPECT_EQ(states, (States{PreOpen, Open}));
  EXPECT_TRUE(Logged("[Pellor3rdLib] ==> MRecs_Admob call show! object ZIRK.AdUnitModuleMrecs_Admob\n"));
}

TEST_F(AdUnits, AScreenWithoutADensityCountsAsTheBaseOne) {
  Configure({}, ParseJson(R"({"MrecsPosition":"Custom","adUnits":{"MRecs":{"AdUnitDatas":
                               [{"network":"Admob","UnitId":"unit","Position":{"x":50,"y":50}}]}}})"));
  ApplicationOptions options = Options();
  options.screen.dpi = 0;
  StartEngine(options);
  platform::ProvideSdkStandIns(true);
  Boot();
  Show(MRecs);
  // At the base density a dp is one pixel, so the size stays 300 x 250. The position is in percent
  // of the screen: 50 and 50 of 1080 x 1920 give 540, 960.
  ExpectBannerAt({540, 960}, {300, 250});
}

}  // namespace
