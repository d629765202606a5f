#pragma once

namespace ZIRK {

enum class AppState { Background, Foreground };

/// A component that wants to hear from the ad bridge when the application loses or gains the focus.
class IAppStateChange {
 public:
  virtual ~IAppStateChange() = default;
  virtual void OnAppStateChanged(AppState state) = 0;
};

}  // namespace ZIRK
