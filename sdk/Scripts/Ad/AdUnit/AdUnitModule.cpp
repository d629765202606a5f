/*
 * Holds what the unit components share: checking an ID, guarding a show, reporting to the stored
 * callback and to the network module, and timing later loads. Init has to run first, because the
 * settings are reached through the module it stores. Show keeps the callback and the placement
 * only once its checks have passed, and later events use both. Retries and reload timers pass
 * through the job queue and end in the virtual Load.
 */
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"

#include <algorithm>

#include "sdk/Lib/MainThreadJobQueue.h"
#include "sdk/Lib/SdkLog.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitRegistry.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"

using namespace engine;
using namespace ZIRK;

namespace {

// Caps the counter itself, so from the sixth failure in a row the wait stays at 1 << 6 = 64
// seconds and the shift cannot overflow.
constexpr int kMaxRetryDoublings = 6;

}  // namespace

AdUnitModule& AdUnitModule::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& /*unitIDs*/) {
  _moduleSDK = ModuleSDK;
  _adFomart = aD_TYPE;
  SdkLog::Info("Module {}->{} start init!", ToString(ModuleSDK.adNetWork()), ToString(aD_TYPE));
  return *this;
}

bool AdUnitModule::Show(int ID, AdStateCallback callback, AdPlacement placement) {
  if (!CheckID(ID)) {
    PostState(callback, ID, AdUnitState::None);
    return false;
  }
  const AD_NETWORK network = _moduleSDK->adNetWork();
  // The class's own spelling, which the lookup by the formed name does not keep.
  const std::string formedName = AdUnitClassName(_adFomart, network);
  const AdUnitClass* type = FindAdUnitClass(formedName);
  SdkLog::Info(" ==> {}_{} call show! object {}", ToString(_adFomart), ToString(network),
               type ? std::string(type->name) : formedName);
  // A banner passes even when it is not loaded, so an override for banners cannot take a true
  // result as proof of a loaded advert.
  if (!IsLoaded(ID) && _adFomart != AD_TYPE::Banner) {
    SdkLog::Info(" ==> {} not loaded yet!", ToString(_adFomart));
    PostState(callback, ID, AdUnitState::None);
    return false;
  }
  _unitCallback = std::move(callback);
  _placement = std::move(placement);
  return true;
}

int AdUnitModule::IndexOf(const std::string& unitId) const {
  // The list comes back by value, so one copy is kept for the search and both iterators belong to
  // it.
  const auto ids = _unitIDs();
  const auto found = std::ranges::find(ids, unitId);
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

bool AdUnitModule::CheckID(int ID) const {
  // Has to come before UnitIdOf, which throws for an ID outside the list.
  if (ID < 0 || ID >= std::ssize(_unitIDs())) return false;
  const AD_NETWORK configured = Settings().getAdNetOfID(_adFomart, UnitIdOf(ID));
  const AD_NETWORK own = _moduleSDK->adNetWork();
  // A module of the Base network accepts a unit of any network; the others accept only units
  // configured for their own.
  if (own == AD_NETWORK::Base || own == configured) return true;
  SdkLog::Error("==>wrong ad net {} - but current is {}", ToString(configured), ToString(own));
  return false;
}

void AdUnitModule::InvokeCallback(int id, AdUnitState adUnitState) const {
  // A copy, since the callback may ask for another show and so replace itself.
  const AdStateCallback callback = _unitCallback;
  try {
    // A std::exception stops here, so the caller's next steps, such as the reload after a close,
    // still run.
    if (callback) callback(id, adUnitState);
  } catch (const std::exception& error) {
    SdkLog::Error("==> Callback {} - {} error: ", ToString(adUnitState), ToString(_adFomart));
    Log::Error("{}", error.what());
  }
}

void AdUnitModule::RaiseEvent(AdUnitEvent unitEvent, AdEventData datas) const {
  _moduleSDK->EventCallback(_adFomart, unitEvent, std::move(datas));
}

void AdUnitModule::RaiseEvent(AdUnitEvent unitEvent, const std::string& unitId, AdDatum detail) const {
  RaiseEvent(unitEvent, {unitId, std::move(detail), ToDatum(_placement)});
}

float AdUnitModule::CountFailedLoad(const std::string& unitId) {
  // A unit without failures has no entry and starts from 0, so its first failure counts 1 and
  // waits 1 << 1 = 2 seconds.
  int& failures = _unitRetryAttemps[unitId];
  failures = std::min(failures + 1, kMaxRetryDoublings);
  return RetryDelay(unitId);
}

void AdUnitModule::RetryLoad(const std::string& unitId) {
  // The delay and the index are worked out now, when the failure is counted, and not when the job
  // runs. The job tests the Ref before using it, since the component may be gone by then.
  MainThreadJobQueue::wkr().AddJob([self = Ref(this), delay = CountFailedLoad(unitId), ID = IndexOf(unitId)] {
    if (self) self->StartRetry(delay, ID);
  });
}

Routine AdUnitModule::waitLoadAd(float delay, int ID) {
  co_await Seconds(delay);
  Load(ID);
}

std::function<float()> AdUnitModule::ReloadTime(int ID) const {
  const DictCappingLength& times = AdBridge::Instant().CappingTimes();
  const auto format = times.find(_adFomart);
  // The nullptr becomes an empty function, which StartReloadTimer takes to mean that there is no
  // reload.
  return format != times.end() && format->second.contains(ID) ? format->second.at(ID) : nullptr;
}

void AdUnitModule::StartReloadTimer(int ID) {
  const auto time = ReloadTime(ID);
  if (!time) return;
  MainThreadJobQueue::wkr().AddJob([self = Ref(this), time, ID] {
    // The time is asked for only when the job runs, so the wait follows the value in force at that
    // moment.
    if (self) self->StartRoutine(self->waitLoadAd(time(), ID));
  });
}
