#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"

namespace GamePlay::Elements::GameElement {

/// Opens the gates of its id, in either mode, and stays down.
class ButtonElement : public Gameplay::Elements::BoardElement {
 public:
  static constexpr float ButtonDurationChange = 0.5f;

  using BoardElement::BoardElement;

  /// The moving part: it begins raised, and sinks to its parent's origin.
  engine::Ref<engine::SceneObject> button;
  int gateID = 0;
  /// Not pressed yet.
  bool IsActive = true;

  void Execute(engine::SceneObject& /*obj*/) override { ChangeGateMove(); }
  void InitButton();

 protected:
  void OnCreate() override;
  void OnHide() override { Raise(); }

 private:
  void ChangeGateMove();
  void Raise();

  float activePos_ = 0;
};

}  // namespace GamePlay::Elements::GameElement
