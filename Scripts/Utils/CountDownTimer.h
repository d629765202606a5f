#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"

namespace Utils {

/// Counts the limited offer's period down while it is shown, and ends the offer when the time is up.
class CountDownTimer : public engine::Component {
 public:
  static constexpr float MaxSecond = 8 * 60 * 60;
  /// `TimeLeft` after the end.
  static constexpr float kExpired = -2;

  engine::Ref<engine::Text> timeLeftTxt;
  float TimeLeft = 0;
  bool TimerOn = false;

  /// When the offer's period began; nothing before the first offer.
  static std::optional<engine::DateTime> PeriodStart();
  /// Negative once the period is over.
  static float GetTimeLeft();
  void StartTimer();
  void UpdateTimer(float currentTime);

 protected:
  void OnFrame() override;
};

}  // namespace Utils
