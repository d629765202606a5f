/*
 * Reads the phone's memory figures and reduces them to a coarse count of used memory.
 */
#include "sdk/Lib/MemoryChecker.h"

#include "engine/core/Application.h"
#include "platform/handset/ActivityManager.h"
#include "platform/handset/Handset.h"

namespace ZIRK::Lib {
namespace {

constexpr std::int64_t kStepBytes = 10485760;

}  // namespace

std::int64_t MemoryChecker::GetUsedRAM() {
  const auto* handset = engine::App().Find<platform::Handset>();
  const auto* manager = engine::App().Find<platform::ActivityManager>();
  if (!handset || !handset->IsPhone() || !manager) return 0;
  const platform::MemoryInfo info = manager->getMemoryInfo();
  // Counts the whole device, not just the game. Integer division drops the rest: 95 MiB in use
  // gives 9.
  return (info.totalMem - info.availMem) / kStepBytes;
}

}  // namespace ZIRK::Lib
