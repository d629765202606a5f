#pragma once

#include "engine/core/Application.h"

namespace platform {

/// Makes the stand-in the run's service for each of `Interfaces`. It can also be found under its own type, to be
/// steered.
template <class... Interfaces, class StandIn>
StandIn& ProvideAs(std::shared_ptr<StandIn> standIn) {
  (engine::App().Provide<Interfaces>(standIn), ...);
  return engine::App().Provide(standIn);
}

}  // namespace platform
