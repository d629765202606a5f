#pragma once

#include <string>

#include "app/Run.h"
#include "engine/resources/Json.h"
#include "engine/store/Files.h"
#include "tests/support/Sandbox.h"
#include "tools/drive/Driver.h"

namespace testing_support {

/// The whole game, played through the driver.
class Game : public Sandbox, protected drive::Driver {
 protected:
  /// Quits the run before, if there is one. The loading scene comes with the first frame.
  void Launch(bool offline = false) {
    run.reset();
    run.emplace(app::Options{.application = Options(), .offline = offline});
  }
  /// Puts the app-open advert, the banner, the interstitial, the rewarded advert and the collapsible banner on that
  /// network alone, each with the unit id "unit-" and its format's name, through the settings asset in `assets`.
  void PutEveryAdvertOn(const std::string& network) {
    engine::Json settings = engine::ParseJson(engine::ReadFile(app::ShippedAssets() + "/ZIRK_Data.json").value());
    settings["adUnits"] = engine::Json::object();
    for (const char* format : {"Aoa", "Banner", "Inter", "Reward", "Collapse"}) {
      settings["adUnits"][format]["AdUnitDatas"].push_back(
          {{"network", network}, {"UnitId", std::string("unit-") + format}});
    }
    assets.Write("ZIRK_Data.json", engine::DumpJson(settings));
  }

  std::optional<app::Run> run;
};

}  // namespace testing_support
