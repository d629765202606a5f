#pragma once

#include "Scripts/Gameplay/Elements/IElement.h"
#include "engine/scene/Component.h"

namespace Gameplay::Elements {

/// What a template decides about its element.
struct ElementFlags {
  bool canDrawOver = false;
  bool isObstacle = false;
};

/// The base of the elements: it keeps their flags, and does nothing to a walker. It counts for the colliders of its own
/// object only.
class BoardElement : public engine::Component, public IElement {
 public:
  explicit BoardElement(ElementFlags flags) : flags_(flags) {}

  bool CanDrawOver() const override { return flags_.canDrawOver; }
  bool IsObstacle() const override { return flags_.isObstacle; }
  void Execute(engine::SceneObject& /*obj*/) override {}

 protected:
  ElementFlags flags_;
};

}  // namespace Gameplay::Elements
