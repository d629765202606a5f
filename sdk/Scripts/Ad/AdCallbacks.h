#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/AdValue.h"
#include "sdk/Scripts/AdEnums.h"

namespace ZIRK {

/// Hears how the advert of a unit ID gets on, on the main thread. May be empty.
using AdStateCallback = std::function<void(int, AdUnitState)>;
/// Tells the callback, if there is one, through the job queue.
void PostState(AdStateCallback callback, int ID, AdUnitState state);

/// Where in the game an advert was asked for, if the caller said.
using AdPlacement = std::optional<std::string>;

/// An object of a network's client, which the SDK only passes on.
using NetworkObject = std::shared_ptr<const void>;
/// One item of an event's data; `std::monostate` is null.
using AdDatum = std::variant<std::monostate, int, double, std::string, platform::AdValue, NetworkObject>;
/// As a rule: the unit's id text; then an error message, a paid value or the advert; then the placement.
using AdEventData = std::vector<AdDatum>;

inline AdDatum ToDatum(const AdPlacement& placement) { return placement ? AdDatum(*placement) : AdDatum(); }

using AdEventListener = std::function<void(AD_NETWORK, const AdEventData&)>;

/// The listeners of one format, for each event in the order they were added.
struct BrintEventCallback {
  std::map<AdUnitEvent, std::vector<AdEventListener>> Event;
};
using DictUnitCallback = std::map<AD_TYPE, BrintEventCallback>;

}  // namespace ZIRK
