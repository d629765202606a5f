#pragma once

#include "sdk/Scripts/Ad/AdUnit/AdmobFullScreenUnit.h"

namespace ZIRK {

/// AdMob's rewarded adverts. `Watched` goes to the callback of the very show that earned the reward.
class AdUnitModuleReward_Admob : public AdmobFullScreenUnit {
 public:
  AdUnitModuleReward_Admob() : AdmobFullScreenUnit(platform::FullScreenFormat::Rewarded) {}

 protected:
  std::function<void()> RewardAction(int ID, AdStateCallback callback) override;
};

}  // namespace ZIRK
