/*
 * Keeps a collider in the physics world just while it is shown, enabled and not `None`, by
 * removing and adding it anew.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"

namespace engine {

void Collider::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Rejoin(IsLive());
}

void Collider::OnShow() { Rejoin(true); }

void Collider::OnHide() { Rejoin(false); }

void Collider::Resize(Vec2 size) {
  size_ = size;
  // Read before `Rejoin` clears it, so resizing an absent collider doesn't add it.
  Rejoin(body_ != nullptr);
}

void Collider::Rejoin(bool present) {
  if (body_) App().World().Remove(*this);
  if (present && enabled_ && contact_ != Contact::None) App().World().Add(*this);
}

}  // namespace engine
