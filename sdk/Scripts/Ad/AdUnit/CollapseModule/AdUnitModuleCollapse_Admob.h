#pragma once

#include "sdk/Scripts/Ad/AdUnit/AdmobViewUnit.h"

namespace ZIRK {

/// AdMob's collapsible banner. Every show asks for a fresh advert, which is shown as soon as it arrives.
class AdUnitModuleCollapse_Admob : public AdmobViewUnit {
 public:
  bool IsLoaded(int /*ID*/) const override { return true; }
  bool Show(int ID, AdStateCallback callback, AdPlacement placement) override;

 protected:
  bool LoadsInAdvance() const override { return false; }
  platform::BannerLayout LayoutOf(int ID) const override;
  platform::AdRequest NewRequest() const override;
  void OnAdArrived(int ID) override { SetShown(ID, true); }
  void OnAdImpression(int ID) override {
    InvokeCallback(ID, AdUnitState::Watched);
    AdmobViewUnit::OnAdImpression(ID);
  }
  void OnContentOpened(int ID) override {
    InvokeCallback(ID, AdUnitState::Open);
    AdmobViewUnit::OnContentOpened(ID);
  }
  void OnContentClosed(int ID) override;
  void StartRetry(float delay, int ID) override;

 private:
  /// The one pending retry of all the units.
  engine::RoutineHandle waitReload;
};

}  // namespace ZIRK
