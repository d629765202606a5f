/*
 * Moves the board's colliders through Box2D in fixed steps and answers point and ray questions.
 * `Advance` turns frame time into calls of `Step`, which copies placements and velocities to the
 * bodies, lets Box2D solve, copies the results back, and then finds triggers and delivers events.
 * `placed_` is the object's placement as last agreed with its body: a difference means that the
 * game has moved the object and the body has to follow. `moved_` marks the colliders whose
 * overlaps must be looked at again.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

// Box2D solves the solid contacts. Triggers are found here, from its broad phase and its overlap test, because Box2D's
// own sensors miss whatever is moved by its transform.

namespace engine {
namespace {

constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;
// Summed frame times may fall a hair short of a step; this lets the step happen all the same.
constexpr double kTimeSlack = 1e-6;
/// Box2D's arithmetic breaks down far from the origin, so what is put beyond this stays at it.
constexpr float kWorldLimit = 1e4f;

b2Vec2 ToBox(Vec2 point) {
  // Not-a-number becomes 0, since `std::clamp` would let it through.
  const auto limited = [](float value) { return std::isnan(value) ? 0 : std::clamp(value, -kWorldLimit, kWorldLimit); };
  return {limited(point.x), limited(point.y)};
}

Vec2 FromBox(b2Vec2 point) { return {point.x, point.y}; }

float AngleOf(const Affine& placed) {
  const float angle = std::atan2(placed.x.y, placed.x.x);
  return std::isnan(angle) ? 0 : angle;
}

Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

// Finds by bounding box only, so callers test the true shape themselves. `visit` must not add or
// remove colliders.
template <class Visit>
void ForEachNear(const b2World& world, const b2AABB& area, Visit visit) {
  struct Query : b2QueryCallback {
    explicit Query(Visit& each) : visit(each) {}
    bool ReportFixture(b2Fixture* fixture) override {
      visit(*fixture, ColliderOf(*fixture));
      return true;
    }
    Visit& visit;
  } query(visit);
  world.QueryAABB(&query, area);
}

// Tests the exact shapes. Each body has just the one fixture that `Add` made.
bool Overlap(const b2Body& a, const b2Body& b) {
  return b2TestOverlap(a.GetFixtureList()->GetShape(), 0, b.GetFixtureList()->GetShape(), 0, a.GetTransform(),
                       b.GetTransform());
}

bool IsOn(const Collider& collider, LayerMask layers) { return (layers & MaskOf(collider.Object().layer)) != 0; }

}  // namespace

struct Physics::State : b2ContactListener {
  struct Pair {
    Collider* older;
    Collider* newer;
    bool trigger;
    bool operator==(const Pair&) const = default;
  };

  // Ordering by serial gives two colliders the same pair whichever of them is found first, so
  // pairs can be compared.
  static Pair PairOf(Collider& a, Collider& b, bool trigger) {
    return a.serial_ < b.serial_ ? Pair{&a, &b, trigger} : Pair{&b, &a, trigger};
  }
  // Only notes the contact: Box2D's world is locked during its step, and a handler may add or
  // remove bodies.
  void BeginContact(b2Contact* contact) override {
    begun.push_back(PairOf(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()), false));
  }

  b2World world{b2Vec2(0, 0)};
  std::vector<Collider*> colliders;
  std::vector<Pair> overlapping;
  std::vector<Pair> begun;
  std::vector<RayHit> probed;
  double unspent = 0;
};

Physics::Physics() : state_(std::make_unique<State>()) {
  constexpr std::size_t kUsualPairs = 256;
  state_->world.SetContactListener(state_.get());
  state_->overlapping.reserve(kUsualPairs);
  state_->begun.reserve(kUsualPairs);
}

// Has to be here, where `State` is complete.
Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
  SceneObject& object = collider.Object();
  // Only the object's first collider is driven by its rigidbody; the others stay static bodies
  // that follow the object.
  collider.rigidbody_ = object.Get<Collider>() == &collider ? object.Get<Rigidbody>() : nullptr;
  collider.placed_ = object.ToWorld();
  collider.moved_ = true;

  b2BodyDef body;
  body.position = ToBox(collider.placed_ * collider.offset);
  body.angle = AngleOf(collider.placed_);
  body.allowSleep = false;
  collider.body_ = state_->world.CreateBody(&body);

  b2CircleShape circle;
  circle.m_radius = collider.size_.x / 2;
  b2PolygonShape box;
  // A box without area has no mass to compute, so each half side is at least Box2D's slop.
  const Vec2 half = glm::max(collider.size_ / 2.f, Vec2(b2_linearSlop));
  box.SetAsBox(half.x, half.y);
  b2FixtureDef fixture;
  fixture.shape = collider.round_ ? static_cast<b2Shape*>(&circle) : &box;
  fixture.density = 1;
  fixture.friction = 0;
  // Box2D makes no contacts for these, but its queries still find them.
  if (collider.contact_ != Contact::Solid) fixture.filter.maskBits = 0;
  fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  collider.body_->CreateFixture(&fixture);
  state_->colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  state_->world.DestroyBody(std::exchange(collider.body_, nullptr));
  std::erase(state_->colliders, &collider);
  // The pair is forgotten without an event, so a collider that comes back begins its overlaps
  // anew.
  std::erase_if(state_->overlapping, [&](auto& pair) { return pair.older == &collider || pair.newer == &collider; });
}

Collider* Physics::Probe(Vec2 point, LayerMask layers) {
  // Without a direction every hit is at distance 0, so the serial alone decides which is first.
  RaycastAll(point, Vec2(0), 0, state_->probed, layers);
  return state_->probed.empty() ? nullptr : state_->probed.front().collider.Get();
}

void Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, std::vector<RayHit>& hits, LayerMask layers) {
  FollowObjects();
  hits.clear();
  const Vec2 way = direction == Vec2(0) ? direction : glm::normalize(direction) * length;
  const b2RayCastInput ray{ToBox(origin), ToBox(origin + way), 1};
  const b2AABB area{b2Min(ray.p1, ray.p2), b2Max(ray.p1, ray.p2)};
  ForEachNear(state_->world, area, [&](const b2Fixture& fixture, Collider& collider) {
    if (!collider.IsLive() || !IsOn(collider, layers)) return;
    b2RayCastOutput hit;
    // Box2D's ray cast reports no hit from inside a shape, so the start is tested first. Otherwise
    // a fraction of 0.25 on a length of 8 gives distance 2.
    if (fixture.TestPoint(ray.p1)) {
      hits.push_back({collider, 0});
    } else if (way != Vec2(0) && fixture.RayCast(&hit, ray, 0)) {
      hits.push_back({collider, hit.fraction * length});
    }
  });
  std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->serial_); });
}

void Physics::Advance(float seconds) {
  // With nothing left over, a frame of 0.05 seconds runs two steps and keeps 0.01 for the next.
  for (state_->unspent += seconds; state_->unspent >= kPhysicsStepSeconds - kTimeSlack;) {
    state_->unspent -= kPhysicsStepSeconds;
    Step();
  }
  // Steps and frames don't keep time, so bodies are shown where they will be, and seem to move evenly.
  MoveObjects(static_cast<float>(state_->unspent));
}

void Physics::Step() {
  FollowObjects();
  // With nothing free to move there can be no solid contact, so the solving is skipped.
  if (DriveBodies()) state_->world.Step(kPhysicsStepSeconds, kVelocityIterations, kPositionIterations);
  for (Collider* collider : state_->colliders) {
    if (collider->body_->GetType() != b2_dynamicBody || !collider->rigidbody_) continue;
    collider->rigidbody_->velocity = FromBox(collider->body_->GetLinearVelocity());
    // `MoveObjects` brings `placed_` up to date, so `FollowObjects` won't mark these as moved.
    collider->moved_ = true;
  }
  MoveObjects(0);
  FindTriggers();
  Deliver();
}

void Physics::FollowObjects() {
  for (Collider* collider : state_->colliders) {
    const Affine placed = collider->Object().ToWorld();
    if (placed == collider->placed_) continue;
    collider->placed_ = placed;
    collider->moved_ = true;
    collider->body_->SetTransform(ToBox(placed * collider->offset), AngleOf(placed));
  }
}

bool Physics::DriveBodies() {
  bool anyMoves = false;
  for (Collider* collider : state_->colliders) {
    const Rigidbody* rigidbody = collider->rigidbody_.Get();
    if (!rigidbody) continue;
    const auto [x, y, rotation] = rigidbody->frozen;
    // A body held on both axes is static, so nothing pushes it and Box2D gives it contacts with
    // dynamic bodies only.
    collider->body_->SetType(x && y ? b2_staticBody : b2_dynamicBody);
    collider->body_->SetFixedRotation(rotation);
    collider->body_->SetLinearVelocity(ToBox(rigidbody->velocity * Vec2(!x, !y)));
    anyMoves |= !(x && y);
  }
  return anyMoves;
}

void Physics::MoveObjects(float secondsAhead) {
  for (Collider* collider : state_->colliders) {
    const Rigidbody* rigidbody = collider->rigidbody_.Get();
    if (!rigidbody || collider->body_->GetType() != b2_dynamicBody) continue;
    SceneObject& object = collider->Object();
    const Affine was = object.ToWorld();
    // The game has put it elsewhere, and the next step will follow.
    if (was != collider->placed_) continue;
    const Vec2 centre = FromBox(collider->body_->GetPosition()) + rigidbody->velocity * secondsAhead;
    const Vec2 free(!rigidbody->frozen.x, !rigidbody->frozen.y);
    // Shifts the object by as much as the collider's centre has moved. From origin (2, 1) with
    // offset (0, 0.5), a body now at (2.3, 1.6) is a shift of (0.3, 0.1); with y frozen the object
    // goes to (2.3, 1).
    object.SetPosition(was.origin + (centre - was * collider->offset) * free);
    if (!rigidbody->frozen.rotation) object.SetAngle(collider->body_->GetAngle() / kRadiansPerDegree);
    // Keeps the shown position, ahead of the body, from being taken for a move by the game.
    collider->placed_ = object.ToWorld();
  }
}

void Physics::FindTriggers() {
  auto& overlapping = state_->overlapping;
  // Must come before the loop below clears `moved_`. If neither side has moved, the pair still
  // overlaps and needs no test.
  std::erase_if(overlapping, [](const State::Pair& pair) {
    return (pair.older->moved_ || pair.newer->moved_) && !Overlap(*pair.older->body_, *pair.newer->body_);
  });
  for (Collider* collider : state_->colliders) {
    if (!std::exchange(collider->moved_, false) || collider->contact_ == Contact::Probe) continue;
    ForEachNear(state_->world, collider->body_->GetFixtureList()->GetAABB(0), [&](b2Fixture&, Collider& other) {
      if (&other.Object() == &collider->Object() || other.contact_ == Contact::Probe) return;
      if (collider->contact_ == Contact::Solid && other.contact_ == Contact::Solid) return;
      if (!IsOn(other, collider->touches) || !IsOn(*collider, other.touches)) return;
      const State::Pair pair = State::PairOf(*collider, other, true);
      // If both have moved, both find the pair; it is reported once, until the overlap ends.
      if (std::ranges::find(overlapping, pair) != overlapping.end() || !Overlap(*collider->body_, *other.body_)) return;
      overlapping.push_back(pair);
      state_->begun.push_back(pair);
    });
  }
}

void Physics::Deliver() {
  const auto tell = [](Collider& own, Collider& other, bool trigger) {
    const SceneObject& object = own.Object();
    // The count is taken first, so components that a handler adds are not told of this contact.
    for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
      Component& component = *object.Components()[i];
      Log::Guarded(object.name, [&] { trigger ? component.OnTriggerEnter(other) : component.OnCollisionEnter(other); });
    }
  };
  // Makes the order of events independent of the order in which Box2D and the queries found them.
  std::ranges::sort(state_->begun, {}, [](auto& pair) { return std::pair(pair.older->serial_, pair.newer->serial_); });
  for (const auto& [older, newer, trigger] : state_->begun) {
    // An earlier handler may have hidden or disabled either one, and its body is then gone.
    if (!older->IsLive() || !older->body_ || !newer->IsLive() || !newer->body_) continue;
    tell(*older, *newer, trigger);
    tell(*newer, *older, trigger);
  }
  state_->begun.clear();
}

}  // namespace engine
