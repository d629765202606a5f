/*
 * Asks the platform whether the device is online and, for callers that must stop when it isn't,
 * opens the popup before returning false.
 */
#include "Scripts/Utils/CheckConnectionHelper.h"

#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Managers/UIManager.h"
#include "platform/Connectivity.h"

namespace Utils {

bool CheckConnectionHelper::IsConnected() { return engine::App().Service<platform::Connectivity>().IsOnline(); }

bool CheckConnectionHelper::CheckIfOpenConnectionPopup() {
  if (IsConnected()) return true;
  Managers::UIManager::Instance().OpenScreenByName(Config::ConstUIScreenName::InternetConnectionPopupName);
  return false;
}

}  // namespace Utils
