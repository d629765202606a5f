/*
 * Turns the events of a Yandex interstitial into unit events, callback states and the next load. A
 * loaded advert is kept and clears the retry count, showing it sets the shown flag, and a
 * dismissal or failed show clears that flag. A dismissal loads again at once, while a failed load
 * or show waits for a retry delay first.
 */
#include "sdk/Scripts/Ad/AdUnit/InterModule/AdUnitModuleInter_Yandex.h"

#include "sdk/Lib/SdkLog.h"

namespace ZIRK {

using namespace engine;
using namespace platform;

namespace {

constexpr float kClosedReportDelay = 0.2f;

}  // namespace

void AdUnitModuleInter_Yandex::OnAdLoaded(const Advert& advert) {
  const std::string unitId = SenderId(advert);
  Keep(advert);
  ResetRetries(unitId);
  SdkLog::Info("==> Interstitial loaded <==");
  RaiseEvent(AdUnitEvent::OnLoaded, unitId, InfoOf(advert));
}

void AdUnitModuleInter_Yandex::OnFailedToLoad(const YandexLoadFailure& failure) {
  StartRetry(CountFailedLoad(failure.adUnitId), IndexOf(failure.adUnitId));
  SdkLog::Error("==> Interstitial failed to load with error code: {} <==", failure.message);
  RaiseEvent(AdUnitEvent::OnLoadFailed, failure.adUnitId, failure.message);
}

void AdUnitModuleInter_Yandex::OnShown(const Advert& advert) {
  SdkLog::Info("==> Interstitial show! <==");
  RaiseEvent(AdUnitEvent::OnShowed, SenderId(advert), InfoOf(advert));
  _isUnitShowed = true;
  InvokeCallback(IndexOf(SenderId(advert)), AdUnitState::Open);
}

void AdUnitModuleInter_Yandex::OnClicked(const Advert& advert) {
  SdkLog::Info("==> {} ad clicked <==", ToString(_adFomart));
  RaiseEvent(AdUnitEvent::OnClick, SenderId(advert), InfoOf(advert));
  InvokeCallback(IndexOf(SenderId(advert)), AdUnitState::Click);
}

void AdUnitModuleInter_Yandex::OnFailedToShow(const Advert& advert, const std::string& message) {
  const std::string unitId = SenderId(advert);
  SdkLog::Error("==> Interstitial failed to display with error code: {} <==", message);
  RaiseEvent(AdUnitEvent::OnShowFailed, unitId, message);
  _isUnitShowed = false;
  InvokeCallback(IndexOf(unitId), AdUnitState::Interupt);
  // The delay is read without counting a failure, because a failed show is not a failed load.
  StartRetry(RetryDelay(unitId), IndexOf(unitId));
}

void AdUnitModuleInter_Yandex::OnDismissed(const Advert& advert) {
  const std::string unitId = SenderId(advert);
  SdkLog::Info("[Pellor3rdLib]==> Interstitial dismissed <==");
  RaiseEvent(AdUnitEvent::OnClosed, unitId, InfoOf(advert));
  _isUnitShowed = false;
  // The states are reported from a coroutine, so the next load starts without waiting for them.
  // For those 0.2 seconds the shown flag is already false although the caller has not yet heard of
  // the closing.
  StartRoutine(delayCallAction(kClosedReportDelay, IndexOf(unitId)));
  Load(IndexOf(unitId));
}

// The raw data is left unused; an impression adds only this log line here.
void AdUnitModuleInter_Yandex::LogImpression(const std::string& /*rawData*/) const {
  SdkLog::Info("[Pellor3rdLib]==> Interstitial Impression <==");
}

Routine AdUnitModuleInter_Yandex::delayCallAction(float timeDelay, int id) {
  co_await Seconds(timeDelay);
  // Both states go out after the one wait, Closed first, so a caller that acts on Watched has
  // already been told of the closing.
  InvokeCallback(id, AdUnitState::Closed);
  InvokeCallback(id, AdUnitState::Watched);
}

}  // namespace ZIRK
