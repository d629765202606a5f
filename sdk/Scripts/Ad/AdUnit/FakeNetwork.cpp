/*
 * Draws the random outcomes of fake loads and shows, and words the text and callback errors that
 * the fake units have in common.
 */
#include "sdk/Scripts/Ad/AdUnit/FakeNetwork.h"

#include <fmt/core.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace ZIRK::FakeNetwork {
namespace {

constexpr int kLoadOutcomes = 2;
constexpr int kShowOutcomes = 10;

}  // namespace

// Below(2) gives 0 or 1, and 0 is the failure.
bool LoadFails() { return engine::App().CosmeticRng().Below(kLoadOutcomes) == 0; }

// Below(10) gives 0 to 9, so the single value 0 makes one failure in ten.
bool ShowFails() { return engine::App().CosmeticRng().Below(kShowOutcomes) == 0; }

std::string Description(AD_TYPE format, const std::string& unitId, AD_NETWORK network) {
  return fmt::format("Korvo SDK {} base \n ID: {} \n Ad network: {}", ToString(format), unitId, ToString(network));
}

void LogFailedCallback(const std::string& subject, const std::exception& error) {
  engine::Log::Error("call back on {} fail: Error: ", subject);
  engine::Log::Error("{}", error.what());
}

}  // namespace ZIRK::FakeNetwork
