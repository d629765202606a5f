#pragma once

namespace Utils {

/// The check for an internet connection.
struct CheckConnectionHelper {
  static bool IsConnected();
  /// Shows the no-internet popup when offline. Returns `IsConnected`.
  static bool CheckIfOpenConnectionPopup();
};

}  // namespace Utils
