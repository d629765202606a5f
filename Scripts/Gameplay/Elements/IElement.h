#pragma once

namespace engine {
class SceneObject;
}

namespace Gameplay::Elements {

/// What a line and a walker may ask of anything on the board. A collider without one stops neither.
class IElement {
 public:
  virtual ~IElement() = default;

  /// False: a line may not pass within half its width of the element.
  virtual bool CanDrawOver() const = 0;
  /// True: a walker that touches the element loses.
  virtual bool IsObstacle() const = 0;
  /// Acts on the walker that touched the element, obstacle or not.
  virtual void Execute(engine::SceneObject& obj) = 0;
};

}  // namespace Gameplay::Elements
