#pragma once

#include "sdk/Lib/Singleton.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"

/// A sample of how a game talks to the ad bridge, for integrators. Nothing in the game uses it.
class AdManagerDemo : public ZIRK::Singleton<AdManagerDemo> {
 public:
  static constexpr char kTypeName[] = "AdManagerDemo";
  static constexpr char kNamespace[] = "";

  void ShowBanner(int ID);
  void ShowMRECs(int ID);
  void ShowNative(int ID);
  void HideBanner(int ID);
  void HideMRECs(int ID);
  void HideNativeAsync(int ID);
  void ShowInterstitial(ZIRK::AdStateCallback callback, bool showNoAds, int ID, const std::string& placement);
  void ShowRewardVideo(ZIRK::AdStateCallback callback, bool showNoAds, int ID, const std::string& placement);
  void ShowAoa(ZIRK::AdStateCallback callback, int ID);
  bool IntersIsLoaded(int ID);
  bool RewardIsLoaded(int ID);
  bool AoaIsLoaded(int ID);
  bool NativeAdLoaded(int ID);

  /// Listeners for the bridge's unit events, which report them as analytics events.
  void OnAdLoaded(ZIRK::AD_TYPE adType, const ZIRK::AdEventData& datas);
  void OnAdLoadedFaild(ZIRK::AD_TYPE adType, const ZIRK::AdEventData& datas);
  void OnAdShowed(ZIRK::AD_TYPE adType, const ZIRK::AdEventData& datas);
  void OnAdClicked(ZIRK::AD_TYPE adType, const ZIRK::AdEventData& datas);
  void OnAdMobPaid(ZIRK::AD_NETWORK net, const ZIRK::AdEventData& datas);

 protected:
  void OnStart() override { Object().KeepAcrossScenes(); }

 private:
  static ZIRK::AdBridge& _adManager() { return ZIRK::AdBridge::Instant(); }
};
