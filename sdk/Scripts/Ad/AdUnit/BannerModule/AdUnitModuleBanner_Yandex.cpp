/*
 * Keeps one current Yandex banner for each unit id and replaces it on every load. Init starts the
 * first loads; the load, failure and click events then find their unit by comparing the sender's
 * address with the stored banners, so a late event from a replaced banner matches nothing and is
 * only logged. A flag per unit, set by Show and Hide, outlives the banners and decides whether the
 * next one to arrive is seen.
 */
#include "sdk/Scripts/Ad/AdUnit/BannerModule/AdUnitModuleBanner_Yandex.h"

#include "engine/core/Application.h"
#include "sdk/Lib/SdkLog.h"
#include "sdk/Scripts/Ad/AdUnit/YandexRevenue.h"

namespace ZIRK {

using namespace engine;
using namespace platform;

AdUnitModule& AdUnitModuleBanner_Yandex::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE,
                                              const std::vector<std::string>& unitIDs) {
  AdUnitModule::Init(ModuleSDK, aD_TYPE, unitIDs);
  for (const std::string& unitId : unitIDs) {
    // The entry starts with an empty pointer, and the later at calls rely on its being there. A
    // repeated id throws when it is reached: with a, b, a the first two have already begun to
    // load.
    if (!_bannerUnits.try_emplace(unitId).second)
      throw std::invalid_argument("the unit id " + unitId + " is listed twice");
    // Set before the load, because OnAdLoaded reads the flag with at, which throws when there is
    // no entry.
    _isBannerCurrentlyShows[unitId] = Settings().BannerDefaultShow;
    Load(IndexOf(unitId));
  }
  return *this;
}

void AdUnitModuleBanner_Yandex::Load(int id) {
  const std::string unitId = UnitIdOf(id);
  SdkLog::Info("==> Start load {} ID:{} <==", ToString(_adFomart), unitId);
  YandexAds& client = App().Service<YandexAds>();
  // The safe area of a desktop window is the whole screen.
  const int widthDp = client.PixelsToDp(static_cast<float>(App().GetScreen().width));
  Banner banner =
      client.CreateBanner(unitId, client.StickySize(widthDp), ConvertBannerPosition(Settings().BannerPosition));
  banner->LoadAd();
  Listen(banner);
  // The new banner is stored before the old one is destroyed, so from here on the old one's events
  // find no unit. On the first load the exchange yields an empty pointer and nothing is destroyed.
  if (const Banner replaced = std::exchange(_bannerUnits.at(unitId), banner)) replaced->Destroy();
}

bool AdUnitModuleBanner_Yandex::IsLoaded(int id) const {
  const auto stored = _bannerUnits.find(UnitIdOf(id));
  return stored != _bannerUnits.end() && stored->second;
}

bool AdUnitModuleBanner_Yandex::Show(int id, AdStateCallback callback, AdPlacement /*placement*/) {
  if (!AdUnitModule::Show(id, std::move(callback), std::nullopt)) return false;
  if (const Banner& banner = _bannerUnits.at(UnitIdOf(id))) banner->Show();
  // Remembered for the banners to come: a later load makes a new object, which OnAdLoaded shows or
  // hides by this flag.
  _isBannerCurrentlyShows.at(UnitIdOf(id)) = true;
  return true;
}

void AdUnitModuleBanner_Yandex::Hide(int id) {
  if (const Banner& banner = _bannerUnits.at(UnitIdOf(id))) banner->Hide();
  _isBannerCurrentlyShows.at(UnitIdOf(id)) = false;
}

std::optional<std::string> AdUnitModuleBanner_Yandex::getIDbySender(const YandexBanner* banner) const {
  for (const auto& [unitId, stored] : _bannerUnits) {
    if (stored.get() == banner) return unitId;
  }
  return std::nullopt;
}

void AdUnitModuleBanner_Yandex::Listen(const Banner& banner) {
  const YandexBanner* sender = banner.get();
  // The handlers live inside the banner, so they hold its plain address; a shared pointer there
  // would make the banner own itself and never be freed. The address is only compared, never
  // followed. The reference to the component is tested on each event, so one that comes after the
  // component has gone is ignored.
  const auto handler = [self = Ref(this), sender](auto method) {
    return [self, sender, method](const auto&... details) {
      if (self) ((*self).*method)(sender, details...);
    };
  };
  banner->onLoaded.Add(handler(&AdUnitModuleBanner_Yandex::OnAdLoaded));
  banner->onFailedToLoad.Add(handler(&AdUnitModuleBanner_Yandex::HandleAdFailedToLoad));
  banner->onClicked.Add(handler(&AdUnitModuleBanner_Yandex::OnAdClickedEvent));
  banner->onImpression.Add([self = Ref(this)](const YandexImpression& impression) {
    if (self) self->HandleImpression(impression);
  });
}

void AdUnitModuleBanner_Yandex::OnAdLoaded(const YandexBanner* sender) {
  SdkLog::Info("==>Load ad {}  loaded ", ToString(_adFomart));
  const auto unitId = getIDbySender(sender);
  if (!unitId) return SdkLog::Error("==>Load ad {}  loaded but cannot find ID from sender! ", ToString(_adFomart));
  RaiseEvent(AdUnitEvent::OnLoaded, *unitId, {});
  ResetRetries(*unitId);
  const Banner& banner = _bannerUnits.at(*unitId);
  // A banner that is to stay hidden returns here, before the reload timer is started.
  if (Settings().CHEAT_BUILD || !_isBannerCurrentlyShows.at(*unitId)) return banner->Hide();
  banner->Show();
  StartReloadTimer(IndexOf(*unitId));
}

void AdUnitModuleBanner_Yandex::HandleAdFailedToLoad(const YandexBanner* sender, const std::string& message) {
  SdkLog::Error("==>Load ad {}  failed, code: {} <==", ToString(_adFomart), message);
  const auto unitId = getIDbySender(sender);
  if (!unitId) return SdkLog::Error("==>Load ad {}  failed but cannot find ID from sender! ", ToString(_adFomart));
  RaiseEvent(AdUnitEvent::OnLoadFailed, *unitId, message);
  RetryLoad(*unitId);
}

void AdUnitModuleBanner_Yandex::OnAdClickedEvent(const YandexBanner* sender) {
  SdkLog::Info("==>Click ad {} success! <==", ToString(_adFomart));
  const auto unitId = getIDbySender(sender);
  if (!unitId) return SdkLog::Error("==>Click ad {} but cannot find ID from sender! ", ToString(_adFomart));
  RaiseEvent(AdUnitEvent::OnClick, *unitId, {});
  InvokeCallback(IndexOf(*unitId), AdUnitState::Click);
}

void AdUnitModuleBanner_Yandex::HandleImpression(const YandexImpression& impressionData) {
  Log::Info("HandleImpression event received with data: {}", impressionData.rawData);
  // The impression data names its own ad unit, so no sender is looked up. When no revenue can be
  // read from it, no paid event is raised.
  const auto paid = ReadYandexRevenue(impressionData.rawData);
  if (paid) RaiseEvent(AdUnitEvent::OnPaid, {paid->adUnitId, paid->revenueUSD, ToDatum(_placement)});
}

}  // namespace ZIRK
