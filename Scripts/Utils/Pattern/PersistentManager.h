#pragma once

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace Utils::Pattern {

/// The base of a component that survives scene loads and of which only the first counts: a later one removes itself.
template <class T>
class PersistentManager : public engine::Component {
 public:
  /// Throws when there is none.
  static T& Instance() { return *Holder(); }
  static bool HasInstance() { return static_cast<bool>(Holder()); }

 protected:
  void OnCreate() override {
    Object().KeepAcrossScenes();
    if (HasInstance()) {
      DestroyComponent();
    } else {
      Holder() = static_cast<T*>(this);
    }
  }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
  static engine::Ref<T>& Holder() { return engine::App().Shared<Slot>().instance; }
};

}  // namespace Utils::Pattern
