#pragma once

#include "engine/core/Application.h"

namespace platform {

/// The density at which a pixel is one density-independent unit (dp).
inline constexpr float kBaseDpi = 160;

/// A screen that reports no density counts as having the base one.
inline float ScreenDpi() {
  const float dpi = engine::App().GetScreen().dpi;
  return dpi > 0 ? dpi : kBaseDpi;
}

inline int ScreenWidthDp() {
  return static_cast<int>(static_cast<float>(engine::App().GetScreen().width) * kBaseDpi / ScreenDpi());
}

}  // namespace platform
