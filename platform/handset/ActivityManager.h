#pragma once

#include <cstdint>

namespace platform {

/// The phone's memory, in bytes.
struct MemoryInfo {
  std::int64_t totalMem = 0;
  std::int64_t availMem = 0;
};

/// Android's activity manager, as far as the game asks it.
class ActivityManager {
 public:
  virtual ~ActivityManager() = default;
  virtual MemoryInfo getMemoryInfo() const = 0;
};

}  // namespace platform
