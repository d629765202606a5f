#pragma once

#include <iterator>
#include <stdexcept>

#include "engine/core/Application.h"

namespace GameFoundation::Scripts::Utilities::Extension {

/// Operations on any sequence.
struct ListExtension {
  /// Every element is as likely. Throws for an empty sequence.
  template <class Sequence>
  static const auto& PickRandom(const Sequence& sequence) {
    if (std::empty(sequence)) throw std::invalid_argument("nothing to pick from");
    return *std::next(std::begin(sequence), engine::App().Rng().Below(static_cast<int>(std::size(sequence))));
  }
};

}  // namespace GameFoundation::Scripts::Utilities::Extension
