#pragma once

#include "engine/ui/Button.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"

namespace ZIRK {

/// What the fake network's app-open, interstitial and rewarded units share. A load is a second of game time that fails
/// half of the time and then tries again; a show puts the format's template up over the game, or fails one time in ten
/// so that callers meet that path too. One template serves every unit of the component, and names the last one shown.
class FakeFullScreenUnit : public AdUnitModule {
 public:
  AdUnitModule& Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) override;
  void Load(int id) override;
  /// False for a unit without an entry.
  bool IsLoaded(int id) const override;
  /// There is no index or readiness check: the bridge has asked `IsAdLoaded` before. The placement is not kept.
  bool Show(int id, AdStateCallback callback, AdPlacement placement) override;
  void Hide(int id) override;

 protected:
  explicit FakeFullScreenUnit(std::string templatePath) : templatePath_(std::move(templatePath)) {}

  /// How the log lines name a unit.
  virtual std::string Subject(int id) const;
  /// Logs the end of a fake load.
  virtual void LogLoad(int id, bool failed) const;
  /// Whether a new load makes the unit unready at once, or only once a draw fails.
  virtual bool ReloadClearsReady() const { return false; }
  /// Whether loads, shows and closes raise unit events.
  virtual bool RaisesEvents() const { return false; }
  /// `buttons` are the template's, in tree order; the first closes the advert.
  virtual void Wire(const std::vector<engine::Button*>& buttons);
  void fakeCloseAd();

  /// Raises the event if this unit raises its loads, shows and closes.
  void Report(AdUnitEvent unitEvent, AdEventData datas) const;

  engine::Ref<engine::SceneObject> unitPrefab;
  std::map<int, bool> isLoadeds;
  /// The unit last shown.
  int ID = 0;

 private:
  engine::Routine fakeLoadDone(int id);
  /// Calls the callback of a show, and logs what it throws.
  void TellShow(const AdStateCallback& callback, int id, AdUnitState state) const;

  std::string templatePath_;
};

}  // namespace ZIRK
