/*
 * Stops a walker that bumps the box and sends the box sliding straight away from it. `Execute`
 * unfreezes the body, and the first collision with anything but the player freezes it for good;
 * after that the box still stops walkers but no longer slides.
 */
#include "Scripts/Gameplay/Elements/GameElement/BoxElement.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Gameplay/Character/Player/Player.h"

namespace GamePlay::Elements::GameElement {

using namespace engine;
using namespace Gameplay;

namespace {

constexpr float kSlideSpeed = 3;

/// Along the nearer axis; a tie is vertical.
Vec2 AwayFrom(Vec2 toWalker) {
  // A walker at (0.2, -0.5) from the box is mostly below it, so the box goes (0, 1), up.
  if (std::abs(toWalker.x) <= std::abs(toWalker.y)) return {0, toWalker.y > 0 ? -1 : 1};
  return {toWalker.x > 0 ? -1 : 1, 0};
}

}  // namespace

void BoxElement::OnStart() {
  Freeze();
  // Set after `Freeze`, which clears it.
  isMove_ = true;
}

void BoxElement::Execute(SceneObject& obj) {
  obj.Get<Character::Player::Player>()->StopPlayer();
  Bus().Notify(Topic::PlayerHitRockSignal);
  flags_.canDrawOver = false;
  if (!isMove_) return;
  PlayIfSoundOn(*hitRockSound);
  Vibrate(kBumpVibration);
  boxRb->velocity = AwayFrom(obj.Position() - Position()) * kSlideSpeed;
  boxRb->frozen = Rigidbody::kFreezeRotation;
}

void BoxElement::OnCollisionEnter(Collider& other) {
  if (other.Object().tag == kPlayerTag || !isMove_) return;
  Freeze();
}

void BoxElement::Freeze() {
  isMove_ = false;
  boxRb->velocity = Vec2(0);
  boxRb->frozen = Rigidbody::kFreezeAll;
}

}  // namespace GamePlay::Elements::GameElement
