/*
 * Serves a format with a fake unit when its settings name the fake network or a network without a
 * unit class. InitSDK reports readiness at once, as there is no client to wait for. checkUnitInit
 * picks the entry and CreateFakeUnit builds the module from it, logging a standard exception
 * instead of passing it on.
 */
#include "sdk/Scripts/Ad/InitModule/Init_Base.h"

#include "sdk/Lib/NotImplemented.h"
#include "sdk/Lib/SdkLog.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitRegistry.h"

namespace ZIRK {

Init_& Init_Base::InitSDK(ZIRK_Data& settings, std::shared_ptr<DictUnitCallback> callbacks) {
  Init_::InitSDK(settings, std::move(callbacks));
  onSDKInitDone();
  return *this;
}

void Init_Base::ShowAdDebugger() { throw NotImplemented("The fake network's debugger"); }

void Init_Base::checkUnitInit(AD_TYPE format) {
  _isInitDone = false;
  for (const AdUnitData& unit : Settings().adUnits[format].AdUnitDatas) {
    // If Admob has a class and Max has none, the entries Admob, Max skip the first and build one
    // fake unit with Max's ids; the loop then ends, so a check makes at most one.
    if (unit.network != AD_NETWORK::Base && FindAdUnitClass(AdUnitClassName(format, unit.network))) continue;
    CreateFakeUnit(format, unit.network);
    break;
  }
  _isInitDone = true;
}

void Init_Base::CreateFakeUnit(AD_TYPE format, AD_NETWORK configuredFor) {
  const std::string className = AdUnitClassName(format, AD_NETWORK::Base);
  try {
    const AdUnitClass* unitClass = FindAdUnitClass(className);
    if (!unitClass) throw std::runtime_error("there is no such class");
    CreateUnitModule(*unitClass, format, Settings().getAdUnitIds(format, configuredFor));
  } catch (const std::exception& error) {
    SdkLog::Error(" ==> Could not create ad unit {}: {}", className, error.what());
  }
}

}  // namespace ZIRK
