#pragma once

#include "sdk/Lib/Singleton.h"

namespace ZIRK {

/// Starts the attribution client with its key when it first runs.
class AttributionStartUp : public engine::Component {
 public:
  std::string devKey;

 protected:
  void OnStart() override;
};

/// Starts attribution with the key of the settings. Nothing makes it on demand: a scene must hold it.
class AppFlyerBridge : public Singleton<AppFlyerBridge> {
 public:
  static constexpr char kTypeName[] = "AppFlyerBridge";

  void Init();

 protected:
  void Boot() override { Init(); }
};

}  // namespace ZIRK
