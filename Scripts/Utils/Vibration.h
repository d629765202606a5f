#pragma once

#include <cstdint>

namespace Utils {

/// Drives a phone's vibrator in the way that its system understands. Elsewhere it does nothing.
struct Vibration {
  /// Finds the vibrator, the first time only. Nothing vibrates before that.
  static void Initialize();
  static bool IsInitialized();
  static void Pop(int strong) { Vibrate(strong); }
  static void Vibrate(std::int64_t milliseconds);
  /// The API level, or 0 when the system's description names none.
  static int AndroidVersion();
};

}  // namespace Utils
