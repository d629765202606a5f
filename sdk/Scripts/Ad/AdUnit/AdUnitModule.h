#pragma once

#include "sdk/Scripts/Ad/InitModule/Init_.h"

/// The base of the component that serves all units of one format on one network. An `ID` is a unit's place in the
/// format's list over all networks. Everything here runs on the main thread.
class AdUnitModule : public engine::Component {
 public:
  ZIRK::AD_TYPE adFomart() const { return _adFomart; }
  /// A full-screen advert of this component is on the screen.
  bool IsUnitShowed() const { return _isUnitShowed; }

  /// `unitIDs` are the id texts of the format's units on this network. An override calls this first.
  virtual AdUnitModule& Init(ZIRK::Init_& ModuleSDK, ZIRK::AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs);
  virtual void Load(int ID) = 0;
  virtual bool IsLoaded(int ID) const = 0;
  /// Makes the common checks and keeps the callback and the placement. False if it refused, and then it has posted
  /// `None` to the callback.
  virtual bool Show(int ID, ZIRK::AdStateCallback callback, ZIRK::AdPlacement placement);
  virtual void Hide(int ID) = 0;

 protected:
  ZIRK::ZIRK_Data& Settings() const { return _moduleSDK->Settings(); }
  /// The id texts of the format's units on all networks.
  std::vector<std::string> _unitIDs() const { return Settings().getAdUnitIds(_adFomart); }
  /// Throws for an `ID` outside the list.
  std::string UnitIdOf(int ID) const { return Settings().adUnits.at(_adFomart).AdUnitDatas.at(ID).UnitId; }
  /// The first place of that id text, or -1.
  int IndexOf(const std::string& unitId) const;
  /// Whether the unit belongs to this component.
  bool CheckID(int ID) const;

  /// Tells the stored callback, and logs what it throws.
  void InvokeCallback(int id, ZIRK::AdUnitState adUnitState) const;
  void RaiseEvent(ZIRK::AdUnitEvent unitEvent, ZIRK::AdEventData datas) const;
  /// With the standard data: the id text, `detail` and the stored placement.
  void RaiseEvent(ZIRK::AdUnitEvent unitEvent, const std::string& unitId, ZIRK::AdDatum detail) const;

  /// Counts a failed load, and loads again after 2, 4, 8, 16, 32 and from then on 64 seconds of game time.
  void RetryLoad(const std::string& unitId);
  /// Counts a failed load, and gives the wait before the next try.
  float CountFailedLoad(const std::string& unitId);
  /// A load has succeeded, so the next failure waits 2 seconds again.
  void ResetRetries(const std::string& unitId) { _unitRetryAttemps.erase(unitId); }
  /// The wait that goes with the failed loads counted so far.
  float RetryDelay(const std::string& unitId) { return static_cast<float>(1 << _unitRetryAttemps[unitId]); }
  virtual void StartRetry(float delay, int ID) { StartRoutine(waitLoadAd(delay, ID)); }
  engine::Routine waitLoadAd(float delay, int ID);
  /// The bridge's capping time for the unit, which is also how often a banner is renewed; empty if it has none.
  std::function<float()> ReloadTime(int ID) const;
  /// If the unit has a reload time, loads again after it.
  void StartReloadTimer(int ID);

  ZIRK::AD_TYPE _adFomart = ZIRK::AD_TYPE::Aoa;
  engine::Ref<ZIRK::Init_> _moduleSDK;
  bool _isUnitShowed = false;
  /// Of the last accepted show of any of this component's units.
  ZIRK::AdStateCallback _unitCallback;
  ZIRK::AdPlacement _placement = "none";

 private:
  std::map<std::string, int> _unitRetryAttemps;
};
