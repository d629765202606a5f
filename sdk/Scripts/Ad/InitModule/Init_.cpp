/*
 * Runs one ad network: it builds a unit module for each format that has ids in the settings, and
 * passes calls on to the module of the requested format. InitSDK has to come before onSDKInitDone,
 * because building units and raising events use the settings and listener table it stores. Unit
 * modules are made in main-thread jobs, and ShowAsync holds a show back until _isInitDone is set.
 */
#include "sdk/Scripts/Ad/InitModule/Init_.h"

#include "engine/scene/SceneObject.h"
#include "sdk/Lib/MainThreadJobQueue.h"
#include "sdk/Lib/Poll.h"
#include "sdk/Lib/SdkLog.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitRegistry.h"

namespace ZIRK {

using namespace engine;

Init_& Init_::InitSDK(ZIRK_Data& settings, std::shared_ptr<DictUnitCallback> callbacks) {
  _isInitDone = false;
  _ZIRK_Data = &settings;
  _listCallbacks = std::move(callbacks);
  SdkLog::Info("AdnetWork {} init!", ToString(_adNetWork));
  return *this;
}

void Init_::onSDKInitDone() {
  SdkLog::Info("AdnetWork {} init done!", ToString(_adNetWork));
  for (const AD_TYPE format : kAdTypes) checkUnitInit(format);
}

void Init_::checkUnitInit(AD_TYPE format) {
  const auto ids = Settings().getAdUnitIds(format, _adNetWork);
  if (ids.empty()) {
    _isInitDone = true;
    return;
  }
  const std::string className = AdUnitClassName(format, _adNetWork);
  SdkLog::Info(" ==> Create ad unit {}", className);
  const AdUnitClass* unitClass = FindAdUnitClass(className);
  // A missing class costs only this format, as onSDKInitDone goes on with the next.
  if (!unitClass) return SdkLog::Error(" ==> There is no ad unit class {}", className);

  // The job may outlive this module, hence the tests inside. Ids and name are copied for it, while
  // the registry's entry is held by pointer and has to stay where it is.
  MainThreadJobQueue::wkr().AddJob([self = Ref(this), unitClass, format, ids, className] {
    if (!self || !self->IsLive()) return;
    self->CreateUnitModule(*unitClass, format, ids);
    SdkLog::Info(" ==> Add ad unit {} of object {}", className, self->_adUnitModules.at(format)->Object().name);
    // Set last, so a creation that throws does not mark the module as done from this job.
    self->_isInitDone = true;
  });
}

void Init_::CreateUnitModule(const AdUnitClass& unitClass, AD_TYPE format, const std::vector<std::string>& unitIds) {
  // Emplace would keep the first module and leave the new scene object without an owner in the
  // map.
  if (_adUnitModules.contains(format)) throw std::logic_error("a second unit module for " + ToString(format));
  SceneObject& object = Object().AddChild(ToString(format) + "Module");
  try {
    _adUnitModules.emplace(format, unitClass.addTo(object).Init(*this, format, unitIds));
  } catch (...) {
    // Init can throw, as the fake native unit does when given an id. Nothing has entered the map
    // by then, so removing the child object undoes the attempt.
    object.Destroy();
    throw;
  }
}

void Init_::ShowAsync(AD_TYPE adFomart, AdStateCallback callback, int ID, AdPlacement placement) {
  const Ref self(this);
  // The show may start frames later, so the callback and placement are copied into the job.
  PollUntil([self] { return self->_isInitDone; }, [=] { self->Show(adFomart, callback, ID, placement); });
}

void Init_::Show(AD_TYPE adFomart, const AdStateCallback& callback, int ID, const AdPlacement& placement) {
  AdUnitModule* unit = UnitModuleOf(adFomart);
  // None tells the caller that no show will follow.
  if (!unit) return PostState(callback, ID, AdUnitState::None);
  unit->Show(ID, callback, placement);
  EventCallback(adFomart, AdUnitEvent::OnPreOpen, {});
}

Init_& Init_::Hide(AD_TYPE adFomart, int ID) {
  if (AdUnitModule* unit = UnitModuleOf(adFomart)) unit->Hide(ID);
  return *this;
}

Init_& Init_::Load(AD_TYPE adFomart, int ID) {
  if (AdUnitModule* unit = UnitModuleOf(adFomart)) unit->Load(ID);
  return *this;
}

bool Init_::IsAdLoaded(AD_TYPE adFomart, int ID) const {
  // Before the unit exists the answer is false, which the bridge reports as AD_not_ready for
  // formats other than banners.
  if (_adUnitModules.contains(adFomart)) return _adUnitModules.at(adFomart)->IsLoaded(ID);
  Log::Error("adformat {} not exist, count: {}, it may casuse KorvoSDK still initing!, dont worry! ",
             ToString(adFomart), _adUnitModules.size());
  return false;
}

Init_& Init_::EventCallback(AD_TYPE adFomart, AdUnitEvent Event, AdEventData datas) {
  SdkLog::Info("==> try EventCallback of {} - event {} ", ToString(adFomart), ToString(Event));
  try {
    // The job holds its own share of the table and a copy of the data, so neither depends on the
    // caller still being there.
    MainThreadJobQueue::wkr().AddJob([table = _listCallbacks, network = _adNetWork, adFomart, Event, datas] {
      // A copy, since a listener may add another.
      const auto listeners = table->at(adFomart).Event.at(Event);
      // Listeners run in the order they were added; one added during this loop first hears the
      // next event.
      for (const AdEventListener& listener : listeners) listener(network, datas);
    });
  } catch (const std::exception& error) {
    SdkLog::Error("==> Faild on invoke EventCallback of {} - event {} error: {}", ToString(adFomart), ToString(Event),
                  error.what());
  }
  return *this;
}

AdUnitModule* Init_::UnitModuleOf(AD_TYPE adFomart) const {
  // The map keeps hold of the unit, and callers must test the result, which is null for a format
  // without one.
  if (_adUnitModules.contains(adFomart)) return _adUnitModules.at(adFomart).Get();
  SdkLog::Error("==> this module is {} (ZIRK.Init_{}) which not contain adformat {}!!!Please check Getmodule() again",
                Object().name, ToString(_adNetWork), ToString(adFomart));
  return nullptr;
}

}  // namespace ZIRK
