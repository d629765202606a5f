#pragma once

namespace platform {

/// The kinds of advert that cover the screen.
enum class FullScreenFormat { AppOpen, Interstitial, Rewarded };

}  // namespace platform
