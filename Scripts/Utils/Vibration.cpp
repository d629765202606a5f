/*
 * Keeps the vibrator and what it supports in one state shared through the application.
 * `Initialize` must fill it first, because `Vibrate` returns at once while the pointer is null.
 */
#include "Scripts/Utils/Vibration.h"

#include <charconv>

#include "engine/core/Application.h"
#include "platform/handset/Handset.h"
#include "platform/handset/Vibrator.h"

namespace Utils {
namespace {

using engine::App;

constexpr int kFirstApiWithEffects = 26;

struct VibrationState {
  /// Null unless this is a phone.
  platform::Vibrator* vibrator = nullptr;
  bool hasEffects = false;
  bool isInitialized = false;
};

}  // namespace

void Vibration::Initialize() {
  auto& state = App().Shared<VibrationState>();
  if (state.isInitialized) return;
  if (App().Service<platform::Handset>().IsPhone()) {
    state.vibrator = &App().Service<platform::Vibrator>();
    state.hasEffects = AndroidVersion() >= kFirstApiWithEffects;
  }
  // Set on other devices too, so that they aren't examined again.
  state.isInitialized = true;
}

bool Vibration::IsInitialized() { return App().Shared<VibrationState>().isInitialized; }

void Vibration::Vibrate(std::int64_t milliseconds) {
  const auto& state = App().Shared<VibrationState>();
  if (!state.vibrator) return;
  if (state.hasEffects) {
    state.vibrator->VibrateOneShot(milliseconds, platform::Vibrator::kDefaultAmplitude);
  } else {
    state.vibrator->Vibrate(milliseconds);
  }
}

// Reads up to two characters after the mark, so "API-30" gives 30. `from_chars` stops at the first
// character that isn't a digit and leaves 0 if there is none.
int Vibration::AndroidVersion() {
  constexpr std::string_view kMark = "API-";
  const std::string system = App().Service<platform::Handset>().OperatingSystem();
  const std::size_t mark = system.find(kMark);
  if (mark == std::string::npos) return 0;
  const std::string digits = system.substr(mark + kMark.size(), 2);
  int level = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), level);
  return level;
}

}  // namespace Utils
