/*
 * Keeps one AdMob view per unit and requests adverts into it. The first Load creates the view and
 * attaches its handlers; later ones only ask for another advert. Whether a unit should be visible
 * is kept apart from the view, in a flag per unit: SetShown changes both, and ApplyShowFlag brings
 * the view into line with the flag. An arrived advert ends in OnAdArrived, where the subclass
 * decides what follows.
 */
#include "sdk/Scripts/Ad/AdUnit/AdmobViewUnit.h"

#include "engine/core/Application.h"
#include "sdk/Lib/OnMainThread.h"
#include "sdk/Lib/SdkLog.h"
#include "sdk/Scripts/TrackingDefault.h"

namespace ZIRK {

using namespace engine;
using namespace platform;

AdPosition AdmobViewUnit::ConvertBannerPosition(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft:
      return AdPosition::TopLeft;
    case BannerPosition::TopRight:
      return AdPosition::TopRight;
    case BannerPosition::Centered:
      return AdPosition::Center;
    case BannerPosition::BottomLeft:
      return AdPosition::BottomLeft;
    case BannerPosition::BottomCenter:
      return AdPosition::Bottom;
    case BannerPosition::BottomRight:
      return AdPosition::BottomRight;
    // Takes every position without a case above, so the result is always a valid place.
    default:
      return AdPosition::Top;
  }
}

AdUnitModule& AdmobViewUnit::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) {
  AdUnitModule::Init(ModuleSDK, aD_TYPE, unitIDs);
  for (const std::string& unitId : unitIDs) {
    if (!_unitObjs.try_emplace(unitId).second)
      throw std::invalid_argument("the unit id " + unitId + " is listed twice");
    // Set before the load, so the flag is there by the time an advert arrives.
    _isBannerCurrentlyShows[unitId] = IsShownByDefault();
    if (LoadsInAdvance()) Load(IndexOf(unitId));
  }
  return *this;
}

void AdmobViewUnit::Load(int ID) {
  const std::string unitId = UnitIdOf(ID);
  SdkLog::Info("==> Start load {} ID:{} <==", ToString(_adFomart), unitId);
  // A reference into the map, so the view made below is stored for later calls. A unit that Init
  // did not register throws here.
  auto& view = _unitObjs.at(unitId);
  if (!view) {
    view = App().Service<AdMob>().CreateBanner(unitId, LayoutOf(ID));
    // Done once, when the view is made, since attaching again at each load would deliver every
    // event several times. It comes before the request so that none of its events is missed.
    Listen(*view, ID);
  }
  view->LoadAd(NewRequest());
}

// The entry is tested first because ViewOf throws for a unit that has none.
bool AdmobViewUnit::IsLoaded(int ID) const { return _unitObjs.contains(UnitIdOf(ID)) && ViewOf(ID); }

void AdmobViewUnit::Hide(int ID) { SetShown(ID, false); }

void AdmobViewUnit::SetShown(int ID, bool shown) {
  // The flag is set even when there is no view yet, so a choice made before the first load is not
  // lost.
  _isBannerCurrentlyShows.at(UnitIdOf(ID)) = shown;
  if (const auto& view = ViewOf(ID)) shown ? view->Show() : view->Hide();
}

bool AdmobViewUnit::ApplyShowFlag(int ID) {
  // The cheat switch overrides the flag without changing it: with the flag true and CHEAT_BUILD
  // on, the view is hidden, the result is false and the flag stays true.
  const bool shown = !Settings().CHEAT_BUILD && _isBannerCurrentlyShows.at(UnitIdOf(ID));
  // Unlike SetShown this does not test for a view, so call it only after Load has made one.
  shown ? ViewOf(ID)->Show() : ViewOf(ID)->Hide();
  return shown;
}

void AdmobViewUnit::Listen(BannerView& view, int ID) {
  const auto handler = [this, unitId = UnitIdOf(ID)](auto method) {
    // The id text goes last, after whatever the event carries: a failed load calls its method with
    // (error, id), a finished one with (id) alone.
    return OnMainThread(
        this, [method, unitId](AdmobViewUnit& unit, const auto&... details) { (unit.*method)(details..., unitId); });
  };
  // These methods take the place in the list instead of the id text. They are virtual, so the call
  // through the pointer reaches a subclass's override.
  const auto ofUnit = [this, ID](void (AdmobViewUnit::*method)(int)) {
    return OnMainThread(this, [method, ID](AdmobViewUnit& unit) { (unit.*method)(ID); });
  };
  view.onLoaded.Add(handler(&AdmobViewUnit::OnAdLoaded));
  view.onLoadFailed.Add(handler(&AdmobViewUnit::OnAdLoadFailedEvent));
  view.onPaid.Add(handler(&AdmobViewUnit::OnAdPaid));
  view.onImpression.Add(ofUnit(&AdmobViewUnit::OnAdImpression));
  view.onClicked.Add(handler(&AdmobViewUnit::OnAdClickedEvent));
  view.onOpened.Add(ofUnit(&AdmobViewUnit::OnContentOpened));
  view.onClosed.Add(ofUnit(&AdmobViewUnit::OnContentClosed));
}

void AdmobViewUnit::OnAdImpression(int /*ID*/) { Log::Info("Banner view recorded an impression."); }

void AdmobViewUnit::OnContentOpened(int /*ID*/) { Log::Info("Banner view full screen content opened."); }

void AdmobViewUnit::OnContentClosed(int /*ID*/) { Log::Info("Banner view full screen content closed."); }

void AdmobViewUnit::OnAdLoaded(const std::string& adUnitId) {
  SdkLog::Info("==>Load ad {}  loaded ", ToString(_adFomart));
  // The empty braces make a null datum, so the event data still has three items and the placement
  // keeps its position.
  RaiseEvent(AdUnitEvent::OnLoaded, adUnitId, {});
  ResetRetries(adUnitId);
  OnAdArrived(IndexOf(adUnitId));
}

void AdmobViewUnit::OnAdLoadFailedEvent(const AdError& errorInfo, const std::string& adUnitId) {
  SdkLog::Error("==>Load ad {}  failed, code: {} <==", ToString(_adFomart), errorInfo.code);
  RaiseEvent(AdUnitEvent::OnLoadFailed, adUnitId, errorInfo.message);
  RetryLoad(adUnitId);
}

void AdmobViewUnit::OnAdClickedEvent(const std::string& adUnitId) {
  SdkLog::Info("==>Click ad {} success! <==", ToString(_adFomart));
  RaiseEvent(AdUnitEvent::OnClick, adUnitId, {});
  InvokeCallback(IndexOf(adUnitId), AdUnitState::Click);
}

void AdmobViewUnit::OnAdPaid(const AdValue& adValue, const std::string& adUnitId) {
  SdkLog::Info("==> ad {} paid! <==", ToString(_adFomart));
  RaiseEvent(AdUnitEvent::OnPaid, adUnitId, adValue);
  TrackingDefault::CheckAdMobRev(adValue);
}

}  // namespace ZIRK
