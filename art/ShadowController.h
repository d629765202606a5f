#pragma once

#include <optional>

#include "art/Material.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// Gives its object's sprite a tinted copy of itself as a drop shadow. The shadow has sorting order 0, so the sprite
/// needs a higher one to lie over it.
class ShadowController : public engine::Component {
 public:
  std::optional<art::Material> shadowMaterial;
  /// From the sprite. It may be animated.
  engine::Vec2 offset{0};
  engine::Color ShadowColor{0, 0, 0, 0.5f};

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::SceneObject> shadowPlane_;
};
