#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"

namespace GamePlay::Elements::GameElement {

/// Stops the walker, and slides away from it until it meets something solid. Then it never moves again.
class BoxElement : public Gameplay::Elements::BoardElement {
 public:
  /// Meeting an object with this tag doesn't stop a box.
  static constexpr const char* kPlayerTag = "Player";

  using BoardElement::BoardElement;

  engine::Ref<engine::AudioSource> hitRockSound;
  engine::Ref<engine::Rigidbody> boxRb;

  void Execute(engine::SceneObject& obj) override;

 protected:
  void OnStart() override;
  void OnCollisionEnter(engine::Collider& other) override;

 private:
  void Freeze();

  /// Free to slide: from its start-up until it meets something.
  bool isMove_ = false;
};

}  // namespace GamePlay::Elements::GameElement
