/*
 * Takes one full-screen advert per unit through loading, showing, closing and loading again. The
 * map from id text to advert is the shared state: Init makes the empty entries, Load clears them,
 * and OnLoadCompleted fills them. Client events pass through OnMainThread before they touch the
 * unit, then go to the network module's listeners and, for the steps of a show, to the stored
 * callback. A close or a failed opening leads straight to the next load, while a failed load waits
 * its turn through RetryLoad.
 */
#include "sdk/Scripts/Ad/AdUnit/AdmobFullScreenUnit.h"

#include "sdk/Lib/NotImplemented.h"
#include "sdk/Lib/OnMainThread.h"
#include "sdk/Scripts/TrackingDefault.h"

namespace ZIRK {

using namespace engine;
using namespace platform;

AdUnitModule& AdmobFullScreenUnit::Init(Init_& ModuleSDK, AD_TYPE aD_TYPE, const std::vector<std::string>& unitIDs) {
  AdUnitModule::Init(ModuleSDK, aD_TYPE, unitIDs);
  for (const std::string& unitId : unitIDs) {
    // The entry must exist before Load, which reaches it with at. A repeated id text would make
    // two units share one advert and one retry count, so it is refused.
    if (!_unitObjs.try_emplace(unitId).second)
      throw std::invalid_argument("the unit id " + unitId + " is listed twice");
    Load(IndexOf(unitId));
  }
  return *this;
}

void AdmobFullScreenUnit::Load(int ID) {
  const std::string unitId = UnitIdOf(ID);
  SdkLog::Info("==> Start load {} ID:{} <==", ToString(_adFomart), unitId);
  // A usable advert is kept. IsLoaded is virtual, so a subclass with a stricter test, such as an
  // expiry time, also has its stale advert replaced here.
  if (IsLoaded(ID)) return;
  // The entry is emptied before the old advert is destroyed, so the unit counts as not loaded
  // until the next one is stored.
  if (const Advert spent = std::exchange(_unitObjs.at(unitId), nullptr)) spent->Destroy();

  Log::Info("Loading the app open ad.");
  const auto complete = [unitId](AdmobFullScreenUnit& unit, const Advert& advert, const std::optional<AdError>& error) {
    unit.OnLoadCompleted(advert, error, unitId);
  };
  App().Service<AdMob>().LoadFullScreen(format_, unitId, OnMainThread(this, complete));
}

bool AdmobFullScreenUnit::IsLoaded(int ID) const {
  // Uses find, so a unit of the list that Init did not register counts as not loaded instead of
  // throwing.
  const auto stored = _unitObjs.find(UnitIdOf(ID));
  return stored != _unitObjs.end() && stored->second && stored->second->CanShow();
}

bool AdmobFullScreenUnit::Show(int ID, AdStateCallback callback, AdPlacement placement) {
  // The callback is copied here because it is needed twice: the base stores it for the events, and
  // RewardAction gets it below.
  if (!AdUnitModule::Show(ID, callback, std::move(placement))) return false;
  // Set ahead of the client's own report, so the unit already counts as showing in the gap before
  // onOpened arrives.
  if (IsShowingBeforeItOpens()) _isUnitShowed = true;
  // For these formats the base has just required IsLoaded, so an advert is stored and the pointer
  // is not null.
  _unitObjs.at(UnitIdOf(ID))->Show(RewardAction(ID, std::move(callback)));
  return true;
}

void AdmobFullScreenUnit::Hide(int /*ID*/) { throw NotImplemented("Hiding a full-screen advert"); }

void AdmobFullScreenUnit::OnLoadCompleted(const Advert& advert, const std::optional<AdError>& error,
                                          const std::string& unitId) {
  // No error but no advert either is also a failure. It gets code -1 and takes the same path,
  // retry included.
  if (error || !advert) {
    const AdError reason = error.value_or(AdError{-1, "No advert came"});
    Log::Error("app open ad failed to load an ad with error : {} (code {})", reason.message, reason.code);
    return OnAdLoadFailedEvent(reason, unitId);
  }
  SdkLog::Info("==>Load ad {} success! <==", ToString(_adFomart));
  // The event goes out before the advert is stored, so a listener that asks IsLoaded at once does
  // not see this advert yet. The handlers are attached before the advert can be reached for a
  // show.
  OnAdLoadedEvent(advert, unitId);
  ResetRetries(unitId);
  Listen(advert, unitId);
  _unitObjs[unitId] = advert;
}

void AdmobFullScreenUnit::Listen(const Advert& advert, const std::string& unitId) {
  // The advert owns its handlers, so they must not own it in turn.
  const auto handler = [&, weak = std::weak_ptr(advert)](auto method) {
    // The lock gives null if the advert is gone by the time the handler runs. The handlers
    // therefore only pass the advert on and do not dereference it.
    return OnMainThread(this, [method, weak, unitId](AdmobFullScreenUnit& unit, const auto&... details) {
      (unit.*method)(weak.lock(), unitId, details...);
    });
  };
  advert->onPaid.Add(handler(&AdmobFullScreenUnit::OnAdPaid));
  advert->onImpression.Add(
      OnMainThread(this, [](AdmobFullScreenUnit&) { Log::Info("App open ad recorded an impression."); }));
  advert->onClicked.Add(handler(&AdmobFullScreenUnit::OnAdClickedEvent));
  advert->onOpened.Add(handler(&AdmobFullScreenUnit::OnAdDisplayedEvent));
  advert->onClosed.Add(handler(&AdmobFullScreenUnit::OnAdDismissedEvent));
  advert->onFailedToOpen.Add(handler(&AdmobFullScreenUnit::OnAdDisplayFailedEvent));
}

void AdmobFullScreenUnit::OnAdLoadedEvent(const Advert& advert, const std::string& unitId) {
  RaiseEvent(AdUnitEvent::OnLoaded, unitId, advert->ResponseInfo());
}

void AdmobFullScreenUnit::OnAdLoadFailedEvent(const AdError& error, const std::string& unitId) {
  SdkLog::Error("==>Load ad {}  failed, code: {} <==", ToString(_adFomart), error.code);
  RaiseEvent(AdUnitEvent::OnLoadFailed, unitId, error.message);
  if (RetriesFailedLoads()) RetryLoad(unitId);
}

void AdmobFullScreenUnit::OnAdDisplayedEvent(const Advert& advert, const std::string& unitId) {
  SdkLog::Info("==>Show ad {}  success! <==", ToString(_adFomart));
  // For a unit whose IsShowingBeforeItOpens is false, this is the first moment it counts as
  // showing.
  _isUnitShowed = true;
  RaiseEvent(AdUnitEvent::OnShowed, unitId, advert);
  InvokeCallback(IndexOf(unitId), AdUnitState::Open);
}

void AdmobFullScreenUnit::OnAdClickedEvent(const Advert& advert, const std::string& unitId) {
  if (format_ != FullScreenFormat::Interstitial) SdkLog::Info("==>Click open/resume success! <==");
  SdkLog::Info("==>Click ad {} success! <==", ToString(_adFomart));
  RaiseEvent(AdUnitEvent::OnClick, unitId, advert);
  InvokeCallback(IndexOf(unitId), AdUnitState::Click);
}

void AdmobFullScreenUnit::OnAdDisplayFailedEvent(const Advert& /*advert*/, const std::string& unitId,
                                                 const AdError& error) {
  SdkLog::Error("==>show ad {} failed, code: {} <==", ToString(_adFomart), error.code);
  // An interstitial stops counting as shown before it reports the failure, a rewarded advert after; an app-open
  // advert was never counted.
  if (format_ == FullScreenFormat::Interstitial) _isUnitShowed = false;
  RaiseEvent(AdUnitEvent::OnShowFailed, unitId, error.message);
  if (format_ == FullScreenFormat::Rewarded) _isUnitShowed = false;
  InvokeCallback(IndexOf(unitId), AdUnitState::Interupt);
  Load(IndexOf(unitId));
}

void AdmobFullScreenUnit::OnAdDismissedEvent(const Advert& advert, const std::string& unitId) {
  SdkLog::Info("==> ad {} - ID:{} close! <==", ToString(_adFomart), unitId);
  // Cleared first, so a listener or callback that asks IsUnitShowed during the close finds the
  // advert gone.
  _isUnitShowed = false;
  RaiseEvent(AdUnitEvent::OnClosed, unitId, advert);
  ReportClosed(IndexOf(unitId));
  // Comes last because Load may destroy the advert that the listeners have just been handed.
  Load(IndexOf(unitId));
}

void AdmobFullScreenUnit::OnAdPaid(const Advert& /*advert*/, const std::string& unitId, const AdValue& value) {
  SdkLog::Info("==> ad {} paid! <==", ToString(_adFomart));
  RaiseEvent(AdUnitEvent::OnPaid, unitId, value);
  TrackingDefault::CheckAdMobRev(value);
}

}  // namespace ZIRK
