#pragma once

#include <functional>

namespace platform {

/// Runs `action` on the main thread after `seconds`, and on a later frame in any case. The wait stands still while
/// the application is suspended.
void Later(float seconds, std::function<void()> action);

/// Runs `action` at the end of a frame in which nothing covers the game. Windows opened this way come one at a time,
/// and never pause the game in the middle of the call that asked for them.
void WhenUncovered(std::function<void()> action);

}  // namespace platform
