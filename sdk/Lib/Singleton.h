#pragma once

#include "engine/scene/SceneTree.h"
#include "sdk/Lib/SdkLog.h"

namespace ZIRK {

/// The base of a component of which a run has one. `T` states its own name as `kTypeName`.
template <class T>
class Singleton : public engine::Component {
 public:
  /// The live instance, found in the scene or made on an object of its own. The first call is made on the main thread.
  static T& Instant() {
    engine::Ref<T>& instant = engine::App().Shared<Slot>()._instant;
    if (instant) return *instant;
    SdkLog::Warning("==> Singleton doesnt exist!!! <==");
    instant = engine::Tree().FindLive<T>();
    if (!instant) {
      engine::SceneObject& carrier = engine::Tree().Root().AddChild("Singleton_" + FullTypeName());
      instant = carrier.Add<T>();
      SdkLog::Warning("==> Auto create {} !!! <==", T::kTypeName);
    }
    return *instant;
  }

 protected:
  /// With its namespace: a type outside the SDK's namespace states its own as `kNamespace`.
  static std::string FullTypeName() {
    if constexpr (requires { T::kNamespace; }) {
      return std::string(T::kNamespace) + T::kTypeName;
    } else {
      return std::string("ZIRK.") + T::kTypeName;
    }
  }
  /// Keeps the first instance across scenes and boots it. A later one destroys its object and starts nothing.
  void OnCreate() override {
    engine::Ref<T>& instant = engine::App().Shared<Slot>()._instant;
    if (instant && &instant->Object() != &Object()) {
      Object().Destroy();
      return;
    }
    instant = Object().template Get<T>();
    Object().KeepAcrossScenes();
    Boot();
  }
  /// The start-up work of the one instance.
  virtual void Boot() {}

 private:
  struct Slot {
    engine::Ref<T> _instant;
  };
};

}  // namespace ZIRK
