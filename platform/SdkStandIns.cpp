#include "platform/SdkStandIns.h"

#include "platform/AdMobStandIn.h"
#include "platform/AnalyticsStandIn.h"
#include "platform/AppUpdateStandIn.h"
#include "platform/AttributionStandIn.h"
#include "platform/Connectivity.h"
#include "platform/ConsentStandIn.h"
#include "platform/RemoteConfigStandIn.h"
#include "platform/YandexAdsStandIn.h"
#include "platform/standin/ProvideAs.h"

namespace platform {

void ProvideSdkStandIns(bool online) {
  ProvideAs<Connectivity>(std::make_shared<ConnectivityStandIn>(online));
  ProvideAs<Analytics>(std::make_shared<AnalyticsStandIn>());
  ProvideAs<Attribution>(std::make_shared<AttributionStandIn>());
  ProvideAs<RemoteConfig>(std::make_shared<RemoteConfigStandIn>());
  ProvideAs<Consent>(std::make_shared<ConsentStandIn>());
  ProvideAs<AppUpdate>(std::make_shared<AppUpdateStandIn>());
  ProvideAs<AdMob>(std::make_shared<AdMobStandIn>());
  ProvideAs<YandexAds>(std::make_shared<YandexAdsStandIn>());
}

}  // namespace platform
