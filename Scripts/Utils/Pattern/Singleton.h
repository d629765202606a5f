#pragma once

#include <memory>

#include "engine/core/Application.h"

namespace Utils::Pattern {

/// The base of a plain object that the whole run shares. It is made on first use and outlives every scene.
template <class T>
class Singleton {
 public:
  static T& Instance() { return engine::App().Shared<T>(); }
  /// Replaces the shared object; null stands for a fresh one. References to the old one must not be kept.
  static void SetInstance(std::shared_ptr<T> instance) {
    engine::App().Provide(instance ? std::move(instance) : std::make_shared<T>());
  }
};

}  // namespace Utils::Pattern
