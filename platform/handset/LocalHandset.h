#pragma once

#include <optional>
#include <set>
#include <vector>

#include "platform/handset/ActivityManager.h"
#include "platform/handset/Handset.h"
#include "platform/handset/Permissions.h"
#include "platform/handset/Vibrator.h"

namespace platform {

/// Answers as a desktop does, where everything is permitted and nothing vibrates, or as a phone when it is told to.
class LocalHandset : public Handset, public Vibrator, public Permissions, public ActivityManager {
 public:
  struct Buzz {
    std::int64_t milliseconds = 0;
    /// Set for a one-shot effect.
    std::optional<int> amplitude;

    bool operator==(const Buzz&) const = default;
  };

  /// Set before the first frame, it makes this a phone of that API level.
  std::optional<int> apiLevel;
  /// What the phone's user has allowed. The user allows whatever is requested.
  std::set<std::string> granted;
  std::vector<std::string> requests;
  std::vector<Buzz> buzzes;
  /// What a phone's activity manager reports.
  MemoryInfo memory;

  bool IsPhone() const override { return apiLevel.has_value(); }
  std::string OperatingSystem() const override;
  void Vibrate(std::int64_t milliseconds) override { buzzes.push_back({milliseconds}); }
  void VibrateOneShot(std::int64_t milliseconds, int amplitude) override {
    buzzes.push_back({milliseconds, amplitude});
  }
  bool IsGranted(const std::string& permission) const override { return !IsPhone() || granted.contains(permission); }
  void Request(const std::string& permission) override;
  MemoryInfo getMemoryInfo() const override { return memory; }
};

}  // namespace platform
