#pragma once

#include "engine/scene/SceneObject.h"

class b2Body;

namespace engine {

class Rigidbody;

enum class Contact {
  /// Stops bodies; both sides get `OnCollisionEnter`.
  Solid,
  /// Stops nothing; it and whatever it begins to overlap get `OnTriggerEnter`.
  Trigger,
  /// Touches nothing, and is found by probes and rays only.
  Probe,
  /// Only a measure: it is not on the board at all. For widgets.
  None,
};

/// A shape on the board that follows its object's position and turn, though not its scale.
class Collider : public Component {
 public:
  /// The shape's centre in the object.
  Vec2 offset{0};
  /// The layers that it raises triggers with; each of the two must allow the other. Set it in the template.
  LayerMask touches = kAllLayers;

  /// Switching it on over another collider begins a contact.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

 protected:
  Collider(Vec2 size, bool round, Contact contact) : size_(size), round_(round), contact_(contact) {}
  void OnShow() override;
  void OnHide() override;
  void Resize(Vec2 size);

  Vec2 size_;

 private:
  friend class Physics;
  void Rejoin(bool present);

  bool round_;
  Contact contact_;
  bool enabled_ = true;
  b2Body* body_ = nullptr;
  Ref<Rigidbody> rigidbody_;
  Affine placed_;
  bool moved_ = false;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size, Contact contact = Contact::Solid) : Collider(size, false, contact) {}
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { Resize(size); }
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius, Contact contact = Contact::Solid) : Collider(Vec2(2 * radius), true, contact) {}
};

/// Lets the physics move the object, by its first collider. There is no gravity and no drag.
class Rigidbody : public Component {
 public:
  struct Frozen {
    bool x = false;
    bool y = false;
    bool rotation = false;
  };
  static constexpr Frozen kFreezeAll{true, true, true};
  static constexpr Frozen kFreezeRotation{false, false, true};

  Vec2 velocity{0};
  Frozen frozen{false, false, false};
};

}  // namespace engine
