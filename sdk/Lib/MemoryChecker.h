#pragma once

#include <cstdint>

#include "engine/scene/SceneObject.h"

namespace ZIRK::Lib {

/// How much memory the phone uses, for integrators who watch it. Nothing in the game uses it.
class MemoryChecker : public engine::Component {
 public:
  /// Used memory in whole steps of 10 MiB, or 0 when the game does not run on a phone.
  static std::int64_t GetUsedRAM();
};

}  // namespace ZIRK::Lib
