/*
 * Forwards ad calls to the shared AdBridge, with each method supplying the AD_TYPE that its name
 * stands for and the caller supplying the ID. The second half goes the other way: listeners take
 * the bridge's events and turn them into analytics events. The class keeps no state of its own.
 */
#include "sdk/Lib/AdManagerDemo.h"

#include <fmt/core.h>

#include "sdk/Scripts/Firebase/FireBaseBridge.h"

using namespace ZIRK;

void AdManagerDemo::ShowBanner(int ID) { _adManager().ShowAd(AD_TYPE::Banner, ID); }
void AdManagerDemo::ShowMRECs(int ID) { _adManager().ShowAd(AD_TYPE::MRecs, ID); }
void AdManagerDemo::ShowNative(int ID) { _adManager().ShowAd(AD_TYPE::Native, ID); }
void AdManagerDemo::HideBanner(int ID) { _adManager().HideAd(AD_TYPE::Banner, ID); }
void AdManagerDemo::HideMRECs(int ID) { _adManager().HideAd(AD_TYPE::MRecs, ID); }
void AdManagerDemo::HideNativeAsync(int ID) { _adManager().HideAd(AD_TYPE::Native, ID); }

// The showNoAds argument is ignored here and the bridge is given false. In ShowRewardVideo the
// caller's value is passed on.
void AdManagerDemo::ShowInterstitial(AdStateCallback callback, bool /*showNoAds*/, int ID,
                                     const std::string& placement) {
  _adManager().ShowAd(AD_TYPE::Inter, ID, std::move(callback), false, placement);
}

void AdManagerDemo::ShowRewardVideo(AdStateCallback callback, bool showNoAds, int ID, const std::string& placement) {
  _adManager().ShowAd(AD_TYPE::Reward, ID, std::move(callback), showNoAds, placement);
}

// Takes neither showNoAds nor a placement: the first is fixed to false, and the second is left to
// ShowAd's default.
void AdManagerDemo::ShowAoa(AdStateCallback callback, int ID) {
  _adManager().ShowAd(AD_TYPE::Aoa, ID, std::move(callback), false);
}

bool AdManagerDemo::IntersIsLoaded(int ID) { return _adManager().IsAdLoaded(AD_TYPE::Inter, ID); }
bool AdManagerDemo::RewardIsLoaded(int ID) { return _adManager().IsAdLoaded(AD_TYPE::Reward, ID); }
bool AdManagerDemo::AoaIsLoaded(int ID) { return _adManager().IsAdLoaded(AD_TYPE::Aoa, ID); }
bool AdManagerDemo::NativeAdLoaded(int ID) { return _adManager().IsAdLoaded(AD_TYPE::Native, ID); }

// The type's text becomes the middle of the event name: if ToString gave "inter", the event would
// be "ad_inter_load". The event data is not used, so units of one type share a name.
void AdManagerDemo::OnAdLoaded(AD_TYPE adType, const AdEventData& /*datas*/) {
  FireBaseBridge::Instant().LogEventWithOneParam(fmt::format("ad_{}_load", ToString(adType)));
}

void AdManagerDemo::OnAdLoadedFaild(AD_TYPE adType, const AdEventData& /*datas*/) {
  FireBaseBridge::Instant().LogEventWithParameterAsync(fmt::format("ad_{}_fail", ToString(adType)),
                                                       EventTable{{"errormsg", std::string()}});
}

void AdManagerDemo::OnAdShowed(AD_TYPE adType, const AdEventData& /*datas*/) {
  FireBaseBridge::Instant().LogEventWithOneParam(fmt::format("ad_{}_show", ToString(adType)));
}

void AdManagerDemo::OnAdClicked(AD_TYPE adType, const AdEventData& /*datas*/) {
  FireBaseBridge::Instant().LogEventWithOneParam(fmt::format("ad_{}_click", ToString(adType)));
}

void AdManagerDemo::OnAdMobPaid(AD_NETWORK /*net*/, const AdEventData& /*datas*/) {}
