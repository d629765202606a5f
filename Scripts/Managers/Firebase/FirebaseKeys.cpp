#include "Scripts/Managers/Firebase/FirebaseKeys.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "sdk/Scripts/Firebase/FireBaseBridge.h"

namespace Managers::Firebase {

ZIRK::TovConfigValue FirebaseKeys::Value(const char* key) { return ZIRK::FireBaseBridge::GetValueRemote(key); }

ZIRK::TovConfigValue FirebaseKeys::Checked(const char* key, Kind kind, const char* fallback) {
  ZIRK::TovConfigValue value = Value(key);
  try {
    if (kind == Kind::Boolean) {
      value.BooleanValue();
    } else {
      value.DoubleValue();
    }
    return value;
  } catch (const std::invalid_argument& error) {
    engine::Log::Error("The remote value {} can't be used ({}); it reads as \"{}\"", key, error.what(), fallback);
    return {fallback, key};
  }
}

}  // namespace Managers::Firebase
