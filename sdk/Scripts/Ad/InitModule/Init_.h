#pragma once

#include "engine/scene/Component.h"
#include "sdk/Scripts/Ad/AdCallbacks.h"
#include "sdk/Scripts/ZIRK_Data.h"

class AdUnitModule;

namespace ZIRK {

struct AdUnitClass;

using DictUnitModule = std::map<AD_TYPE, engine::Ref<AdUnitModule>>;

/// The base of the module of one ad network. It starts the network's client, makes a unit module for each format that
/// has units there, routes the bridge's requests to them, and carries their events to the listeners.
class Init_ : public engine::Component {
 public:
  const DictUnitModule& AdUnitModules() const { return _adUnitModules; }
  ZIRK_Data& Settings() const { return *_ZIRK_Data; }
  AD_NETWORK adNetWork() const { return _adNetWork; }
  bool isInitDone() const { return _isInitDone; }

  /// `settings` is the run's record, which outlives every component.
  virtual Init_& InitSDK(ZIRK_Data& settings, std::shared_ptr<DictUnitCallback> callbacks);
  virtual void ShowAdDebugger() = 0;

  /// Waits, without limit, for the module to be ready.
  void ShowAsync(AD_TYPE adFomart, AdStateCallback callback, int ID, AdPlacement placement);
  Init_& Hide(AD_TYPE adFomart, int ID);
  Init_& Load(AD_TYPE adFomart, int ID);
  bool IsAdLoaded(AD_TYPE adFomart, int ID) const;
  /// Posts the event to its listeners.
  Init_& EventCallback(AD_TYPE adFomart, AdUnitEvent Event, AdEventData datas);

 protected:
  explicit Init_(AD_NETWORK network) : _adNetWork(network) {}

  /// To be called when the network is ready.
  void onSDKInitDone();
  virtual void checkUnitInit(AD_TYPE format);
  /// Makes the format's unit module on a child object, which is removed again if the module fails to start.
  void CreateUnitModule(const AdUnitClass& unitClass, AD_TYPE format, const std::vector<std::string>& unitIds);

  bool _isInitDone = false;

 private:
  void Show(AD_TYPE adFomart, const AdStateCallback& callback, int ID, const AdPlacement& placement);
  /// Logs an error and gives null if the format has no unit module here.
  AdUnitModule* UnitModuleOf(AD_TYPE adFomart) const;

  DictUnitModule _adUnitModules;
  std::shared_ptr<DictUnitCallback> _listCallbacks;
  ZIRK_Data* _ZIRK_Data = nullptr;
  AD_NETWORK _adNetWork;
};

}  // namespace ZIRK
