#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"
#include "engine/sound/AudioSource.h"

namespace GamePlay::Elements::GameElement {

/// Stops the walker and puts it on the other teleport of the same id.
class TeleportElement : public Gameplay::Elements::BoardElement {
 public:
  /// How far a walker must go from the teleport it came out of before that works again.
  static constexpr float RadiusCollider = 0.75f;

  using BoardElement::BoardElement;

  int gateID = 0;
  engine::Ref<engine::AudioSource> teleportSFX;
  /// Who came through last.
  engine::Ref<engine::SceneObject> PlayerTransform;
  bool CanTeleport = true;

  void Execute(engine::SceneObject& obj) override;

 protected:
  void OnFrame() override;

 private:
  TeleportElement* FindPartner() const;
};

}  // namespace GamePlay::Elements::GameElement
