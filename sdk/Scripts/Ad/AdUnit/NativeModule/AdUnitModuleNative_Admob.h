#pragma once

#include "platform/NativeAd.h"
#include "sdk/Scripts/Ad/AdUnit/AdUnitModule.h"
#include "sdk/Scripts/Ad/AdUnit/NativeModule/INativeAdSource.h"

namespace ZIRK {

/// AdMob's native units. AdMob sends only the assets of an advert, which the unit puts into a view of its own, one per
/// unit, and registers with the advert so that AdMob counts what is seen and clicked. A unit that has loaded once stays
/// loaded for the run, with its last advert, while it retries. An advert reports through the loader that brought it,
/// so the unit keeps a loader for as long as it may still be heard, though a newer one has taken its place.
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
  void HandleAdFailedToLoad(const Loader& sender, const std::string& senderId, const platform::AdError& error);
  void HandleNativeAdImpression();
  void AdLoader_OnNativeAdClicked(const std::string& senderId);
  engine::Routine waitReloadAd(float delay, std::function<void()> callback);

  /// The loader's request has been answered, with `advert` if one came and the unit kept it.
  void Answered(const Loader& loader, std::shared_ptr<platform::NativeAd> advert);
  /// The loader that brought the stored advert of the unit.
  Loader LoaderOfAdvert(int ID) const;
  /// `object` now reports through `loader`.
  void Registered(engine::SceneObject& object, Loader loader);
  /// Lets go of the loaders that can no longer be heard.
  void ReleaseUnheardLoaders();

  /// A loader that the unit may still hear, until its request is answered and then while its advert is stored.
  struct HeldLoader {
    Loader loader;
    std::shared_ptr<platform::NativeAd> advert;
    bool answered = false;
  };

  DictNativeObject _nativeobjects;
  std::map<int, std::shared_ptr<platform::NativeAd>> _nativeAds;
  std::map<int, Loader> _nativeADLoader;
  std::vector<HeldLoader> _heldLoaders;
  /// Each object of a view registered with an advert, and the loader of the advert it was last registered with: an
  /// advert still on the screen reports through that loader.
  std::vector<std::pair<engine::Ref<engine::SceneObject>, Loader>> _registeredObjects;
  /// The view template of units that name none of their own.
  std::string nativeTemplate;
};

}  // namespace ZIRK
