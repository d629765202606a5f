/*
 * Subscribes to the ad bridge for each format and turns what arrives into analytics events. Loads,
 * shows, clicks and rewards go through a table to a plain or a failure sender. Paid impressions
 * are sorted by network, and those of AdMob and Yandex end in one shared report to analytics and
 * attribution. An event's data is positional: the detail, such as an error text or a revenue, is
 * at index 1 and the placement at index 2.
 */
#include "sdk/Scripts/TrackingDefault.h"

#include "platform/Attribution.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"
#include "sdk/Scripts/Firebase/FireBaseBridge.h"

namespace ZIRK {
namespace {

using namespace engine;
using namespace platform;

constexpr std::size_t kDetail = 1;
constexpr std::size_t kPlacement = 2;

struct TrackedEvent {
  AdUnitEvent unitEvent;
  const char* suffix;
  void (*send)(AD_TYPE, const std::string&, const AdEventData&);
};
constexpr TrackedEvent kTrackedEvents[] = {
    {AdUnitEvent::OnLoaded, "loaded", TrackingDefault::OnAdNormal},
    {AdUnitEvent::OnLoadFailed, "loadFailed", TrackingDefault::OnAdFail},
    {AdUnitEvent::OnShowed, "show", TrackingDefault::OnAdNormal},
    {AdUnitEvent::OnShowFailed, "fail", TrackingDefault::OnAdFail},
    {AdUnitEvent::OnRewarded, "complete", TrackingDefault::OnAdNormal},
    {AdUnitEvent::OnClick, "click", TrackingDefault::OnAdNormal},
};

std::string EventName(AD_TYPE format, const std::string& suffix) { return "ads_" + ToString(format) + "_" + suffix; }

// Gives null both when the data ends before the placement and when that entry isn't a string, so
// callers need a single test. The pointer leads into the event's data and must not outlive it.
const std::string* PlacementOf(const AdEventData& datas) {
  return datas.size() > kPlacement ? std::get_if<std::string>(&datas[kPlacement]) : nullptr;
}

void SendRevenueEvent(const std::string& name, const std::string& adPlatform, double value,
                      const std::string& currency) {
  FireBaseBridge::Instant().LogEventWithParameterAsync(
      name, AnalyticsParameters{{"ad_platform", adPlatform}, {"value", value}, {"currency", currency}});
}

// Takes the report by value, because it adds a parameter for attribution that the caller's copy
// doesn't need. A placement that isn't a string becomes an empty location.
void ReportImpression(AdRevenue report, const AdDatum& placement, AD_TYPE format) {
  const auto* location = std::get_if<std::string>(&placement);
  SendRevenueEvent("ad_impression", report.monetizationNetwork, report.revenue, report.currency);
  TrackingDefault::LogSDKRev({ToString(format), report.revenue, location ? *location : "", report.monetizationNetwork});
  report.additionalParameters["country"] = report.currency;
  App().Service<Attribution>().LogAdRevenue(report);
}

}  // namespace

// Each format gets seven callbacks: six from the table and the paid one, which stands apart
// because its handling depends on the network.
void TrackingDefault::Init() {
  AdBridge& bridge = AdBridge::Instant();
  for (const AD_TYPE format : kAdTypes) {
    for (const TrackedEvent& tracked : kTrackedEvents) {
      // The captures are copies, since the loop's variables are gone by the time an event comes.
      bridge.AddCallback(format, tracked.unitEvent, [format, tracked](AD_NETWORK, const AdEventData& datas) {
        tracked.send(format, tracked.suffix, datas);
      });
    }
    bridge.AddCallback(format, AdUnitEvent::OnPaid,
                       [format](AD_NETWORK network, const AdEventData& datas) { OnPaid(network, format, datas); });
  }
  App().Service<Attribution>().StartRevenueConnector();
}

void TrackingDefault::OnAdNormal(AD_TYPE adType, const std::string& unitEvent, const AdEventData& datas) {
  const std::string name = EventName(adType, unitEvent);
  if (const std::string* placement = PlacementOf(datas)) {
    FireBaseBridge::Instant().LogEventWithParameterAsync(name, EventTable{{"placement", *placement}});
  } else {
    FireBaseBridge::Instant().LogEventWithOneParam(name);
  }
}

void TrackingDefault::OnAdFail(AD_TYPE adType, const std::string& unitEvent, const AdEventData& datas) {
  // The error text is required, unlike the placement: data without a second entry throws
  // `std::out_of_range`, and a detail of another type throws `std::bad_variant_access`.
  EventTable table{{"errormsg", std::get<std::string>(datas.at(kDetail))}};
  if (const std::string* placement = PlacementOf(datas)) table.emplace_back("placement", *placement);
  FireBaseBridge::Instant().LogEventWithParameterAsync(EventName(adType, unitEvent), std::move(table));
}

void TrackingDefault::OnPaid(AD_NETWORK network, AD_TYPE format, const AdEventData& datas) {
  SdkLog::Info("Function paid: [On{}Paid]", ToString(network));
  // The arguments are read before each call, so a paid event must carry a detail, and for networks
  // other than Base a placement too, even where the handler ignores them.
  switch (network) {
    case AD_NETWORK::Base:
      return OnBasePaid(datas.at(kDetail));
    case AD_NETWORK::Max:
      return OnMaxPaid(datas.at(kDetail), datas.at(kPlacement), format);
    case AD_NETWORK::IronSource:
      return OnIronSourcePaid(datas.at(kDetail), datas.at(kPlacement), format);
    case AD_NETWORK::Admob:
      return OnAdmobPaid(datas.at(kDetail), datas.at(kPlacement), format);
    case AD_NETWORK::Yandex:
      return OnYandexPaid(datas.at(kDetail), datas.at(kPlacement), format);
  }
}

void TrackingDefault::OnAdmobPaid(const AdDatum& adValue, const AdDatum& placement, AD_TYPE format) {
  const auto& paid = std::get<AdValue>(adValue);
  ReportImpression({"AdMob", MediationNetwork::GoogleAdMob, paid.Amount(), paid.currencyCode}, placement, format);
}

void TrackingDefault::OnYandexPaid(const AdDatum& revenue, const AdDatum& placement, AD_TYPE format) {
  // The detail is a bare number, so the currency is set here: 0.02 is reported as 0.02 USD.
  // AdMob's value brings its own currency.
  ReportImpression({"Yandex", MediationNetwork::Yandex, std::get<double>(revenue), "USD"}, placement, format);
}

void TrackingDefault::LogSDKRev(const SDKAdInfo& adInfo) {
  FireBaseBridge& firebase = FireBaseBridge::Instant();
  // The world and level aren't part of the impression. They are asked of the bridge at the moment
  // of logging.
  firebase.LogEventWithParameterAsync("ad_revenue_sdk", AnalyticsParameters{{"ad_format", adInfo.ad_format},
                                                                            {"value", adInfo.value},
                                                                            {"location", adInfo.location},
                                                                            {"ad_network", adInfo.ad_network},
                                                                            {"world_id", firebase.CurrentWorldID()},
                                                                            {"level", firebase.CurrentLevel()}});
}

void TrackingDefault::CheckAdMobRev(const AdValue& impressionData) {
  // Sends the same three parameters as an impression, but under its own name and without the
  // detailed event or the attribution report.
  SendRevenueEvent(CONSTANT::Check_rev, "Admob", impressionData.Amount(), impressionData.currencyCode);
}

}  // namespace ZIRK
