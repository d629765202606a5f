#pragma once

#include <sstream>

#include "engine/resources/Json.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/Button.h"
#include "platform/AdMobStandIn.h"
#include "platform/SdkStandIns.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"
#include "sdk/Scripts/Firebase/FireBaseBridge.h"
#include "tests/support/Sandbox.h"

namespace testing_support {

/// The SDK on its stand-ins, without the game.
class SdkRun : public Sandbox {
 protected:
  using States = std::vector<ZIRK::AdUnitState>;

  /// Pending jobs still report to `states` while the run closes.
  void TearDown() override { application.reset(); }

  /// A new run in which nothing of the SDK has started, so that the stand-ins can be steered first.
  void Prepare(bool online = true) {
    StartEngine();
    platform::ProvideSdkStandIns(online);
    states.clear();
  }
  /// Long enough for the fetch and the first loads.
  static void Boot() {
    ZIRK::FireBaseBridge::Instant();
    Bridge();
    Wait(2);
  }
  /// Settings with one AdMob unit, "unit", for each of the formats.
  void Configure(const std::vector<std::string>& formats, engine::Json settings = engine::Json::object()) const {
    for (const auto& format : formats) {
      settings["adUnits"][format]["AdUnitDatas"].push_back({{"network", "Admob"}, {"UnitId", "unit"}});
    }
    assets.Write("ZIRK_Data.json", settings.dump());
  }

  static ZIRK::AdBridge& Bridge() { return ZIRK::AdBridge::Instant(); }
  template <class StandIn>
  static StandIn& Steer() {
    return engine::App().Service<StandIn>();
  }
  static platform::AdMobStandIn& AdMob() { return Steer<platform::AdMobStandIn>(); }
  static void Wait(double seconds) { Frames(static_cast<int>(seconds * engine::kFramesPerSecond)); }

  /// A stand-in's window or something in it, or null.
  static engine::SceneObject* OnSystemLayer(const std::string& name) { return engine::Tree().SystemLayer().Find(name); }
  static void Tap(const std::string& name) {
    ASSERT_TRUE(OnSystemLayer(name)) << name;
    engine::App().Touches().Press(0, OnSystemLayer(name)->Get<engine::Button>()->ScreenRect().Centre());
    engine::App().Touches().Release(0);
    Frames(2);
  }

  /// A show callback that writes to `states`.
  ZIRK::AdStateCallback Record() {
    return [this](int, ZIRK::AdUnitState state) {
      EXPECT_TRUE(engine::App().IsMainThread());
      states.push_back(state);
    };
  }
  /// The parameters of each analytics event of that name, as one JSON array.
  engine::Json Sent(const std::string& name) const {
    auto sent = engine::Json::array();
    std::istringstream lines(data.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
      if (const auto event = engine::ParseJson(line); event["event"] == name) sent.push_back(event["params"]);
    }
    return sent;
  }

  States states;
};

}  // namespace testing_support
