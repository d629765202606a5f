#pragma once

#include <exception>
#include <string>

#include "sdk/Scripts/AdEnums.h"

/// What every unit of the fake network simulates alike.
namespace ZIRK::FakeNetwork {

/// Of game time, for each try.
inline constexpr float kLoadSeconds = 1;

/// Half of the loads fail, so that callers meet a unit that is not ready.
bool LoadFails();
/// One show in ten fails, so that callers meet that path too.
bool ShowFails();
/// What a fake advert says of itself: the format, the unit id and the network the unit is configured for.
std::string Description(AD_TYPE format, const std::string& unitId, AD_NETWORK network);
/// Logs a show callback that threw, on two lines: whose it was, then what it said.
void LogFailedCallback(const std::string& subject, const std::exception& error);

}  // namespace ZIRK::FakeNetwork
