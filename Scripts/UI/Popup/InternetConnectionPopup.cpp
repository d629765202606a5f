/*
 * Handles the reload button: the popup closes if the connection check succeeds, and otherwise
 * stays open for another try.
 */
#include "Scripts/UI/Popup/InternetConnectionPopup.h"

#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Managers/UIManager.h"
#include "Scripts/Utils/CheckConnectionHelper.h"

namespace UI::Popup {

void InternetConnectionPopup::LoadingInternet() {
  if (!Utils::CheckConnectionHelper::IsConnected()) return;
  Managers::UIManager::Instance().ClosePopupByName(Config::ConstUIScreenName::InternetConnectionPopupName);
}

}  // namespace UI::Popup
