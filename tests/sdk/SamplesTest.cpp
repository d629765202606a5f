/*
 * Covers the sample that turns advert events into analytics events and shows a rewarded advert,
 * and the counter that works out used memory from what the handset reports.
 */
#include "platform/AdvertOnScreen.h"
#include "platform/handset/LocalHandset.h"
#include "platform/standin/ProvideAs.h"
#include "sdk/Lib/AdManagerDemo.h"
#include "sdk/Lib/FireBaseManagerDemo.h"
#include "sdk/Lib/MemoryChecker.h"
#include "tests/support/SdkRun.h"

namespace {

using namespace ZIRK;
using enum AD_TYPE;
using enum AdUnitState;

class Samples : public testing_support::SdkRun {};

TEST_F(Samples, TheAdvertSampleReportsUnitEventsAsAnalytics) {
  Configure({"Reward"});
  Prepare();
  Boot();
  AdManagerDemo& demo = AdManagerDemo::Instant();
  EXPECT_EQ(demo.Object().name, "Singleton_AdManagerDemo");
  EXPECT_TRUE(FireBaseManagerDemo::Instant().IsFetchDone());
  demo.OnAdLoaded(Inter, {});
  demo.OnAdLoadedFaild(Reward, {});
  demo.OnAdShowed(Aoa, {});
  demo.OnAdClicked(Banner, {});
  Wait(1);
  // The event's name is built from the format and what happened to it.
  EXPECT_EQ(Sent("ad_Inter_load").dump(), R"([{"value":"1"}])");
  EXPECT_EQ(Sent("ad_Reward_fail").dump(), R"([{"errormsg":""}])");
  EXPECT_EQ(Sent("ad_Aoa_show").size(), 1u);
  EXPECT_EQ(Sent("ad_Banner_click").size(), 1u);

  EXPECT_TRUE(demo.RewardIsLoaded(0));
  demo.ShowRewardVideo(Record(), true, 0, "sample");
  Wait(1);
  // The advert is on screen, though the callback has heard no more than PreOpen.
  EXPECT_EQ(states, States{PreOpen});
  EXPECT_EQ(platform::AdvertOnScreen::Format(), "Reward");
}

TEST_F(Samples, UsedMemoryIsCountedInTenMebibytesOnAPhoneOnly) {
  Prepare();
  auto& handset =
      platform::ProvideAs<platform::Handset, platform::ActivityManager>(std::make_shared<platform::LocalHandset>());
  handset.memory = {.totalMem = 4LL << 30, .availMem = 1LL << 30};
  // Without an API level the handset doesn't count as a phone, whatever memory it reports.
  EXPECT_EQ(Lib::MemoryChecker::GetUsedRAM(), 0);
  handset.apiLevel = 33;
  // 4 GiB less 1 GiB free leaves 3072 MiB, and whole division by ten gives 307.
  EXPECT_EQ(Lib::MemoryChecker::GetUsedRAM(), (3LL << 30) / 10485760);
}

}  // namespace
