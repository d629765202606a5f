#include "Scripts/Managers/Firebase/FirebaseKeys.h"

#include "sdk/Scripts/Firebase/FireBaseBridge.h"

namespace Managers::Firebase {

ZIRK::TovConfigValue FirebaseKeys::Value(const char* key) { return ZIRK::FireBaseBridge::GetValueRemote(key); }

}  // namespace Managers::Firebase
