#pragma once

#include "sdk/Scripts/Ad/AdUnit/AdmobViewUnit.h"

namespace ZIRK {

/// AdMob's medium rectangle. It loads from the start, always begins hidden, and reports every showing.
class AdUnitModuleMrecs_Admob : public AdmobViewUnit {
 public:
  bool Show(int ID, AdStateCallback callback, AdPlacement placement) override;
  void Hide(int ID) override;
  /// Asks the unit's view for a new advert.
  void Reload(const std::string& adID) { ViewOf(IndexOf(adID))->LoadAd({}); }

 protected:
  platform::BannerLayout LayoutOf(int ID) const override;
  void OnAdArrived(int ID) override;
  void OnContentOpened(int ID) override {
    AdmobViewUnit::OnContentOpened(ID);
    ReportShown(ID, ViewOf(ID));
  }
  void OnContentClosed(int ID) override;

 private:
  void ReportShown(int ID, AdDatum detail);
  void PostReload(std::function<float()> delay, int ID);
  engine::Routine waitReloadAd(float delay, std::string ID);
};

}  // namespace ZIRK
