#pragma once

#include "sdk/Lib/Singleton.h"
#include "sdk/Scripts/Ad/AdCallbacks.h"
#include "sdk/Scripts/SDKAdInfo.h"

namespace ZIRK {

/// Turns the events of every advert into analytics events, and paid impressions into revenue reports.
class TrackingDefault : public Singleton<TrackingDefault> {
 public:
  static constexpr char kTypeName[] = "TrackingDefault";

  /// Subscribes to the bridge's events. A second call would count each of them twice.
  void Init();

  /// `unitEvent` is the end of the analytics event's name.
  static void OnAdNormal(AD_TYPE adType, const std::string& unitEvent, const AdEventData& datas);
  static void OnAdFail(AD_TYPE adType, const std::string& unitEvent, const AdEventData& datas);
  /// The fake network and the networks without an adapter report no revenue.
  static void OnBasePaid(const AdDatum& /*data*/) {}
  static void OnMaxPaid(const AdDatum& /*data1*/, const AdDatum& /*data2*/, AD_TYPE /*data3*/) {}
  static void OnIronSourcePaid(const AdDatum& /*data1*/, const AdDatum& /*data2*/, AD_TYPE /*data3*/) {}
  static void OnAdmobPaid(const AdDatum& adValue, const AdDatum& placement, AD_TYPE format);
  static void OnYandexPaid(const AdDatum& revenue, const AdDatum& placement, AD_TYPE format);
  static void LogSDKRev(const SDKAdInfo& adInfo);
  static void CheckAdMobRev(const platform::AdValue& impressionData);

 private:
  static void OnPaid(AD_NETWORK network, AD_TYPE format, const AdEventData& datas);
};

}  // namespace ZIRK
