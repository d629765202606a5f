/*
 * Launches the game with one native advert unit in its settings and checks that ShowAd puts the
 * advert's view inside the object handed to it, at that object's size and with the expected
 * headline.
 */
#include <fstream>

#include "Scripts/Managers/UIManager.h"
#include "engine/resources/Json.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject_UI.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"
#include "tests/support/Game.h"

namespace {

using namespace engine;

class NativeAdvert : public testing_support::Game {
 protected:
  /// The shipped settings with one native unit on AdMob.
  void SetUp() override {
    std::ifstream shipped(app::ShippedAssets() + "/ZIRK_Data.json");
    Json settings = Json::parse(shipped);
    settings["adUnits"]["Native"]["AdUnitDatas"] = {{{"network", "Admob"}, {"UnitId", "test-native"}}};
    // Written before the launch, so that the game starts with this unit.
    assets.Write("ZIRK_Data.json", settings.dump());
    Launch();
    Wait(10);
    Managers::UIManager::Instance().OpenScreen("HomeScreen", true);
    Wait(0.5);
  }
};

TEST_F(NativeAdvert, IsSeenInAHostOfTheHomeScreen) {
  SceneObject& home = Managers::UIManager::Instance().GetScreen("HomeScreen");
  SceneObject& host = home.AddChild("NativeHost", Vec2(0, -120)).SetSize({940, 860});
  ZIRK::AdBridge::Instant().ShowAd(host, 0, "Home");
  Wait(1);

  // The view of the single unit that SetUp configured. Its parent is compared by address, so a
  // view placed anywhere else on the screen fails.
  const auto& view = *ZIRK::AdBridge::Instant().getNativeObject()->at(0);
  EXPECT_EQ(view.Object().Parent(), &host);
  EXPECT_TRUE(view.Object().IsShown());
  EXPECT_EQ(view.Object().Size(), host.Size());
  EXPECT_EQ(view.headLine->text, "Lumbrie's test advert");
  EXPECT_FALSE(Logged("native AD not clickable"));
}

}  // namespace
