#pragma once

#include "platform/BannerView.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"

namespace ZIRK {

/// What AdMob's banner, collapsible and medium-rectangle units share: each unit keeps one view for the whole run, asks
/// for every advert into it, and retries a failed load.
class AdmobViewUnit : public AdUnitModule {
 public:
  static platform::AdPosition ConvertBannerPosition(BannerPosition position);

  AdUnitModule& Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) override;
  void Load(int ID) override;
  /// True from the first request on, whether or not an advert has come.
  bool IsLoaded(int ID) const override;
  void Hide(int ID) override;

 protected:
  virtual bool LoadsInAdvance() const { return true; }
  virtual bool IsShownByDefault() const { return false; }
  virtual platform::BannerLayout LayoutOf(int ID) const = 0;
  virtual platform::AdRequest NewRequest() const { return {}; }
  virtual void OnAdArrived(int ID) = 0;
  /// Each logs what AdMob reported; an override adds what the unit does about it, before or after the line.
  virtual void OnAdImpression(int ID);
  virtual void OnContentOpened(int ID);
  virtual void OnContentClosed(int ID);

  const std::shared_ptr<platform::BannerView>& ViewOf(int ID) const { return _unitObjs.at(UnitIdOf(ID)); }
  /// Whether the unit is to be seen when an advert arrives.
  bool& ShowFlagOf(int ID) { return _isBannerCurrentlyShows.at(UnitIdOf(ID)); }
  /// Sets the show flag, and shows or hides the view if there is one.
  void SetShown(int ID, bool shown);
  /// Shows or hides the view as the show flag and the cheat switch say. True if it is shown.
  bool ApplyShowFlag(int ID);

 private:
  void Listen(platform::BannerView& view, int ID);
  void OnAdLoaded(const std::string& adUnitId);
  void OnAdLoadFailedEvent(const platform::AdError& errorInfo, const std::string& adUnitId);
  void OnAdClickedEvent(const std::string& adUnitId);
  void OnAdPaid(const platform::AdValue& adValue, const std::string& adUnitId);

  std::map<std::string, std::shared_ptr<platform::BannerView>> _unitObjs;
  std::map<std::string, bool> _isBannerCurrentlyShows;
};

}  // namespace ZIRK
