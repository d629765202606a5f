#pragma once

#include "platform/NativeAd.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/INativeAdSource.h"

namespace ZIRK {

/// AdMob's native units. AdMob sends only the assets of an advert, which the unit puts into a view of its own, one per
/// unit, and registers with the advert so that AdMob counts what is seen and clicked. A unit that has loaded once stays
/// loaded for the run, with its last advert, while it retries.
class AdUnitModuleNative_Admob : public AdUnitModule, public INativeAdSource {
 public:
  using Loader = std::shared_ptr<platform::NativeAdLoader>;

  AdUnitModule& Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) override;
  void Load(int ID) override;
  bool IsLoaded(int ID) const override;
  /// Switches the unit's view on and reports `Open`; the caller places it.
  bool Show(int ID, AdStateCallback callback, AdPlacement placement) override;
  /// Takes the view back under the unit and switches it off.
  void Hide(int ID) override;

  const DictNativeObject& NativeObjects() const override { return _nativeobjects; }

  Loader RequestNativeAd(const std::string& AdID);
  /// Puts the unit's advert into its view. False if AdMob refused one of the view's objects.
  bool CreateNativeAd(int adNativeID);
  /// Gives the unit a new view, made from `viewTemplate` under the unit, and puts its advert into it if it has one.
  /// The old view is left where it is.
  const DictNativeObject& CreateNativeAd(int adNativeID, const std::string& viewTemplate);
  /// The unit whose current loader `adLoader` is, or -1.
  int getID(const Loader& adLoader) const;

 private:
  /// The unit's own template, or the default one.
  std::string TemplateOf(int ID) const;
  /// The view of the unit from `viewTemplate`, made under the unit if it has none or its view is gone. False if the
  /// template gives no view.
  bool MakeView(int ID, const std::string& viewTemplate, bool replace);
  void HandleNativeAdLoaded(const Loader& sender, const std::string& senderId, std::shared_ptr<platform::NativeAd> ad);
  void HandleAdFailedToLoad(const std::string& senderId, const platform::AdError& error);
  void HandleNativeAdImpression();
  void AdLoader_OnNativeAdClicked(const std::string& senderId);
  void StartRetry(float delay, int ID) override { StartRoutine(waitReloadAd(delay, ID)); }
  engine::Routine waitReloadAd(float delay, int ID);

  DictNativeObject _nativeobjects;
  std::map<int, std::shared_ptr<platform::NativeAd>> _nativeAds;
  std::map<int, Loader> _nativeADLoader;
  /// The view template of units that name none of their own.
  std::string nativeTemplate;
};

}  // namespace ZIRK
