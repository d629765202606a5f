#pragma once

#include "engine/core/Application.h"

namespace Utils {

/// The screen's height over its width.
inline float ScreenRatio() {
  const engine::Vec2 size = engine::App().GetScreen().Size();
  return size.y / size.x;
}

/// Wider than 10:16, as tablets are.
inline bool IsWideScreen() { return ScreenRatio() < 1.6f; }

}  // namespace Utils
