#pragma once

#include <functional>

namespace ZIRK {

/// Calls `then` as soon as `condition` holds, asking at once and after that every 100 ms, without limit.
void PollUntil(std::function<bool()> condition, std::function<void()> then);

}  // namespace ZIRK
