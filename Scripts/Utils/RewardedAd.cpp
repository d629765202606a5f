/*
 * Passes the advert request on with a callback that pays out only for the watched state.
 */
#include "Scripts/Utils/RewardedAd.h"

#include "sdk/Scripts/Ad/InitModule/AdBridge.h"

namespace Utils {

using namespace ZIRK;

void ShowRewardedAd(engine::Component& owner, const std::string& placement, std::function<void()> grant) {
  // Shared, because the SDK copies the callback.
  const auto unpaid = std::make_shared<std::function<void()>>(std::move(grant));
  // `std::exchange` empties the shared function before it runs, so a repeated report finds nothing
  // to call.
  const auto onState = [owner = engine::Ref(owner), unpaid](int /*unitId*/, AdUnitState state) {
    if (state == AdUnitState::Watched && owner && *unpaid) std::exchange(*unpaid, nullptr)();
  };
  AdBridge::Instant().ShowAd(AD_TYPE::Reward, 0, onState, true, placement);
}

}  // namespace Utils
