/*
 * Starts the attribution client through a helper component, then its revenue connector.
 */
#include "sdk/Scripts/AppFlyer/AppFlyerBridge.h"

#include "platform/Attribution.h"
#include "sdk/Scripts/ZIRK_Data.h"

namespace ZIRK {

using namespace engine;

void AttributionStartUp::OnStart() { App().Service<platform::Attribution>().Start(devKey); }

void AppFlyerBridge::Init() {
  // A start-up component that is already live keeps its own key, and no second one is added to
  // start the client again.
  if (!Tree().FindLive<AttributionStartUp>()) {
    Object().Add<AttributionStartUp>().devKey = ZIRK_Data::Shared().AppFlyer_DevKey;
  }
  App().Service<platform::Attribution>().StartRevenueConnector();
}

}  // namespace ZIRK
