#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

inline constexpr float kPhysicsStepSeconds = 0.02f;

struct RayHit {
  Ref<Collider> collider;
  float distance = 0;
};

/// The board's colliders, their contacts, and questions about them. Reach it with `App().World()`.
class Physics {
 public:
  Physics();
  ~Physics();

  /// The oldest collider on those layers that covers the point, or null.
  Collider* Probe(Vec2 point, LayerMask layers = kAllLayers);
  /// Fills `hits` with every collider on the way, the nearest first. One that covers `origin` is hit at distance 0, and
  /// a ray without a direction is a test of its point.
  void RaycastAll(Vec2 origin, Vec2 direction, float length, std::vector<RayHit>& hits, LayerMask layers = kAllLayers);

 private:
  friend class Application;
  friend class Collider;
  struct State;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Advance(float seconds);
  void Step();
  void FollowObjects();
  /// Whether any body is free to move.
  bool DriveBodies();
  void MoveObjects(float secondsAhead);
  void FindTriggers();
  void Deliver();

  std::unique_ptr<State> state_;
};

}  // namespace engine
