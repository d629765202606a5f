#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Utils {

/// Asks for a rewarded advert, with the no-advert notice when none is ready. `grant` runs once if the advert is
/// watched, however often the network says so, and never after `owner` is destroyed: it may capture `this`.
void ShowRewardedAd(engine::Component& owner, const std::string& placement, std::function<void()> grant);

}  // namespace Utils
