/*
 * Passes vibration requests on to the platform helper, which OnStart initialises. The setting is
 * stored inverted: true means vibration is off.
 */
#include "Scripts/Managers/VibrationManager.h"

#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Utils/Vibration.h"

namespace Managers {

void VibrationManager::Vibrating(int strong) {
  if (!Data::UserLocalData::Instance().SettingData.IsVibrationInActivate) Utils::Vibration::Pop(strong);
}

void VibrationManager::OnStart() { Utils::Vibration::Initialize(); }

}  // namespace Managers
