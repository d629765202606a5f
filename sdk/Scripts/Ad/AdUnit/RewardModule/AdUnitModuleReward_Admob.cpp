/*
 * Builds the action to run when a reward is earned: it tells the show's own callback first and
 * raises OnRewarded second, so an exception from the callback skips the event.
 */
#include "sdk/Scripts/Ad/AdUnit/RewardModule/AdUnitModuleReward_Admob.h"

#include "engine/core/Log.h"
#include "sdk/Lib/OnMainThread.h"

namespace ZIRK {

std::function<void()> AdUnitModuleReward_Admob::RewardAction(int ID, AdStateCallback callback) {
  return OnMainThread(this, [ID, callback](AdUnitModuleReward_Admob& unit) {
    engine::Log::Guarded("an advert's reward", [&] {
      if (callback) callback(ID, AdUnitState::Watched);
      unit.RaiseEvent(AdUnitEvent::OnRewarded, {unit.UnitIdOf(ID)});
    });
  });
}

}  // namespace ZIRK
