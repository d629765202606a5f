#pragma once

#include "sdk/Scripts/Ad/AdUnit/FakeFullScreenUnit.h"

namespace ZIRK {

/// The fake rewarded advert. Its second button grants the reward, as often as it is pressed.
class AdUnitmoduleReward_Base : public FakeFullScreenUnit {
 public:
  AdUnitmoduleReward_Base() : FakeFullScreenUnit("AD/Rewarded") {}

 protected:
  void Wire(const std::vector<engine::Button*>& buttons) override;

 private:
  void fakeRewarded();

  std::vector<engine::Ref<engine::Button>> buttons;
};

}  // namespace ZIRK
