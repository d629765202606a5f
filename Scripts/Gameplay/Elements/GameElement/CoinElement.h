#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioSource.h"
#include "engine/tween/AnimationSequence.h"

namespace Gameplay::Elements::GameElement {

/// A coin to eat on the way. The last one wins a bonus level.
class CoinElement : public BoardElement {
 public:
  static constexpr int kEatenSortingOrder = 100;

  using BoardElement::BoardElement;

  engine::Ref<engine::ParticleSystem> eatCoinFx;
  /// "EatCoin". The coin hides when it ends, and its sparkle and its sound with it.
  engine::Ref<engine::AnimationSequence> coinAnimation;
  engine::Ref<engine::SpriteRenderer> coinSpriteRenderer;
  engine::Ref<engine::AudioSource> coinEatSound;
  engine::Ref<engine::Collider> boxCollider2D;

  void Execute(engine::SceneObject& obj) override;

 private:
  engine::Routine BeEaten();
  /// Every coin on the board has been eaten to its end.
  static bool NoCoinLeft();
};

}  // namespace Gameplay::Elements::GameElement
