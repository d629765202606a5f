/*
 * Checks the template, lets the base class wire its buttons, then ties the second one to a reward
 * that goes first to the callback and then out as OnRewarded.
 */
#include "sdk/Scripts/Ad/AdUnit/RewardModule/AdUnitmoduleReward_Base.h"

#include "sdk/Lib/SdkLog.h"

namespace ZIRK {

using namespace engine;

void AdUnitmoduleReward_Base::Wire(const std::vector<Button*>& templateButtons) {
  // Tested before anything is wired, since index 1 is read below.
  if (templateButtons.size() < 2) throw std::runtime_error("the rewarded template needs a reward button");
  FakeFullScreenUnit::Wire(templateButtons);
  for (Button* button : templateButtons) buttons.emplace_back(*button);
  buttons[1]->onClick.Add([self = Ref(this)] { self->fakeRewarded(); });
}

void AdUnitmoduleReward_Base::fakeRewarded() {
  SdkLog::Info("==> {} reward! <==", ToString(_adFomart));
  InvokeCallback(ID, AdUnitState::Watched);
  RaiseEvent(AdUnitEvent::OnRewarded, {});
}

}  // namespace ZIRK
