#include "Scripts/Managers/Firebase/FirebaseKeys.h"

#include <optional>
#include <set>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "sdk/Scripts/Firebase/FireBaseBridge.h"

namespace Managers::Firebase {
namespace {

/// What a key without a usable value reads as, as one missing from the remote table does.
constexpr char kNoValue[] = "0";

/// The keys whose value has been found of the wrong kind in this run, so that each is told of once.
struct KeysOfTheWrongKind {
  std::set<std::string> told;
};

}  // namespace

ZIRK::TovConfigValue FirebaseKeys::Value(const char* key) { return ZIRK::FireBaseBridge::GetValueRemote(key); }

std::optional<std::string> FirebaseKeys::FaultOf(const ZIRK::TovConfigValue& value, Kind kind) {
  try {
    if (kind == Kind::Boolean) {
      value.BooleanValue();
    } else {
      value.DoubleValue();
    }
    return std::nullopt;
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
}

ZIRK::TovConfigValue FirebaseKeys::Checked(const char* key, Kind kind) {
  ZIRK::TovConfigValue value = Value(key);
  const std::optional<std::string> fault = FaultOf(value, kind);
  if (!fault) return value;
  // Before the fetch the faulty value is the default itself.
  std::optional<ZIRK::TovConfigValue> fallback = ZIRK::FireBaseBridge::GetDefaultValueRemote(key);
  if (!fallback || FaultOf(*fallback, kind)) fallback.emplace(kNoValue, key);
  if (engine::App().Shared<KeysOfTheWrongKind>().told.insert(key).second) {
    engine::Log::Error("The remote value {} can't be used ({}); it reads as \"{}\"", key, *fault,
                       fallback->StringValue());
  }
  return *fallback;
}

}  // namespace Managers::Firebase
