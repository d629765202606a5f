/*
 * Turns the events of a Yandex rewarded advert into callback states and tracked events, traced to
 * a unit by the id that the advert or the failure carries. A loaded advert is kept until the next
 * load of its unit. A failed load is retried, while a failed or dismissed show starts the next
 * load directly. Both of those endings also lower the flag that marks the unit as showing.
 */
#include "sdk/Scripts/Ad/AdUnit/RewardModule/AdUnitModuleReward_Yandex.h"

#include "sdk/Lib/SdkLog.h"

namespace ZIRK {

using namespace platform;

void AdUnitModuleReward_Yandex::PrepareLoad(const std::string& unitId) {
  SdkLog::Info("==> Start load {} ID: {} <==", ToString(_adFomart), unitId);
  // Runs before the new loader exists, so from here until OnAdLoaded the unit counts as not
  // loaded.
  if (IsLoaded(IndexOf(unitId))) Forget(unitId);
}

void AdUnitModuleReward_Yandex::OnAdLoaded(const Advert& advert) {
  // Keep stores the advert under this id, and an empty one would give an entry that no unit's show
  // looks up.
  if (SenderId(advert).empty())
    return SdkLog::Error("==> A {} advert came without its unit id <==", ToString(_adFomart));
  Keep(advert);
}

void AdUnitModuleReward_Yandex::OnFailedToLoad(const YandexLoadFailure& failure) {
  SdkLog::Error("==>Load ad {}  failed, code: {} <==", ToString(_adFomart), failure.message);
  RaiseEvent(AdUnitEvent::OnLoadFailed, failure.adUnitId, failure.message);
  RetryLoad(failure.adUnitId);
}

void AdUnitModuleReward_Yandex::OnShown(const Advert& advert) {
  SdkLog::Info("==>Show ad {}  success! <==", ToString(_adFomart));
  _isUnitShowed = true;
  RaiseEvent(AdUnitEvent::OnShowed, SenderId(advert), advert);
  InvokeCallback(IndexOf(SenderId(advert)), AdUnitState::Open);
}

void AdUnitModuleReward_Yandex::OnClicked(const Advert& advert) {
  SdkLog::Info("==>Click ad {} success! <==", ToString(_adFomart));
  RaiseEvent(AdUnitEvent::OnClick, SenderId(advert), advert);
  InvokeCallback(IndexOf(SenderId(advert)), AdUnitState::Click);
}

void AdUnitModuleReward_Yandex::OnFailedToShow(const Advert& advert, const std::string& message) {
  const std::string unitId = SenderId(advert);
  SdkLog::Error("==>show ad {} failed, code: {} <==", ToString(_adFomart), message);
  _isUnitShowed = false;
  RaiseEvent(AdUnitEvent::OnShowFailed, unitId, message);
  // An id outside the unit list gives a negative index. The event has gone out by then, but there
  // is no index to call back or reload with.
  const int id = IndexOf(unitId);
  if (id < 0)
    return SdkLog::Error("==>show fail ad {} but cannot find ID {} from sender! ", ToString(_adFomart), unitId);
  InvokeCallback(id, AdUnitState::Interupt);
  Load(id);
}

void AdUnitModuleReward_Yandex::OnDismissed(const Advert& advert) {
  const std::string unitId = SenderId(advert);
  SdkLog::Info("==> ad {} close! <==", ToString(_adFomart));
  // Lowered before the listeners and the callback hear of the closing, so that a show requested
  // from there does not find this unit still marked as showing.
  _isUnitShowed = false;
  RaiseEvent(AdUnitEvent::OnClosed, unitId, advert);
  const int id = IndexOf(unitId);
  if (id < 0) return SdkLog::Error("==>Close ad {} but cannot find ID {} from sender! ", ToString(_adFomart), unitId);
  InvokeCallback(id, AdUnitState::Closed);
  Load(id);
}

void AdUnitModuleReward_Yandex::OnRewarded(const Advert& advert) {
  SdkLog::Info("==> ad {} rewarded! <==", ToString(_adFomart));
  engine::Log::Info(" {} ==> {} ad {} rewarded!!! <==", CONSTANT::Prefix, ToString(_adFomart), SenderId(advert));
  RaiseEvent(AdUnitEvent::OnRewarded, SenderId(advert), advert);
  // Neither the flag nor the next load is touched here: the advert may still be on the screen, and
  // OnDismissed deals with both.
  InvokeCallback(IndexOf(SenderId(advert)), AdUnitState::Watched);
}

void AdUnitModuleReward_Yandex::LogImpression(const std::string& rawData) const {
  SdkLog::Info("==> ad {} paid! {} <==", ToString(_adFomart), rawData);
}

}  // namespace ZIRK
