#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"
#include "Scripts/Signals/Signals.h"

namespace GamePlay::Elements::GameElement {

/// A gate of the maze, opened for good by a button of the same id.
class GateElement : public Gameplay::Elements::BoardElement {
 public:
  using BoardElement::BoardElement;

  /// The child that is in the way.
  engine::Ref<engine::SceneObject> gate;
  int gateID = 0;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetGateMove(const Signals::SetGateMoveSignal& data);
};

}  // namespace GamePlay::Elements::GameElement
