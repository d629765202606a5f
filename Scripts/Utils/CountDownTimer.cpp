/*
 * Derives the time left from the stored start of the period and the clock on each frame, so no
 * count is kept that pauses could disturb. `StartTimer` arms the frame updates, which refresh the
 * text until the time is up and then announce the end, close the popup and disarm themselves.
 */
#include "Scripts/Utils/CountDownTimer.h"

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/Utils/Pattern/Observer.h"

namespace Utils {

using namespace engine;

std::optional<DateTime> CountDownTimer::PeriodStart() {
  return Data::StoredTime(Data::UserLocalData::Instance().FirstTimeInTheDayOpenLimitedPopupDay);
}

float CountDownTimer::GetTimeLeft() {
  const auto start = PeriodStart();
  // With no stored start the full period is returned, so the timer doesn't run out.
  return start ? static_cast<float>(MaxSecond - (App().Now() - *start)) : MaxSecond;
}

void CountDownTimer::StartTimer() {
  TimerOn = true;
  UpdateTimer(std::max(0.f, GetTimeLeft()));
}

void CountDownTimer::UpdateTimer(float currentTime) {
  // Adding one before truncating keeps a last fraction visible: 0.4 shows as 00:00:01, and 59.5 as
  // 00:01:00.
  const auto seconds = static_cast<std::int64_t>(currentTime + 1);
  timeLeftTxt->text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void CountDownTimer::OnFrame() {
  if (!TimerOn) return;
  TimeLeft = GetTimeLeft();
  if (TimeLeft > 0) {
    UpdateTimer(TimeLeft);
    return;
  }
  Pattern::Observer::Instance().Notify(Config::ConstSignalName::CollectLimitedSkinSignal);
  auto& screens = Managers::UIManager::Instance();
  if (screens.GetCurrentScreenName() == Config::ConstUIScreenName::LimitedSkinPopupName) screens.CloseCurrentScreen();
  Log::Info("Time is UP!");
  TimeLeft = kExpired;
  // Disarming makes the end happen once for each `StartTimer`.
  TimerOn = false;
}

}  // namespace Utils
