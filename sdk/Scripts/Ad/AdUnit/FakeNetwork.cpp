#include "sdk/Scripts/Ad/AdUnit/FakeNetwork.h"

#include <fmt/core.h>

#include "engine/core/Application.h"

namespace ZIRK::FakeNetwork {
namespace {

constexpr int kLoadOutcomes = 2;
constexpr int kShowOutcomes = 10;

}  // namespace

bool LoadFails() { return engine::App().CosmeticRng().Below(kLoadOutcomes) == 0; }

bool ShowFails() { return engine::App().CosmeticRng().Below(kShowOutcomes) == 0; }

std::string Description(AD_TYPE format, const std::string& unitId, AD_NETWORK network) {
  return fmt::format("Korvo SDK {} base \n ID: {} \n Ad network: {}", ToString(format), unitId, ToString(network));
}

}  // namespace ZIRK::FakeNetwork
