/*
 * Tests contacts, sliding bodies and ray queries on a small board of unit squares. Each square
 * carries a box collider, a frozen body and a listener that counts its callbacks; tests move or
 * switch the squares, run frames and read the counts.
 */
#include "engine/physics/Physics.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

struct Listener : Component {
  void OnTriggerEnter(Collider&) override {
    ++triggers;
    // Hiding in the middle of the callback tests that the other side is still told of the contact.
    if (hides) Object().SetActive(false);
  }
  void OnCollisionEnter(Collider&) override { ++collisions; }
  int triggers = 0;
  int collisions = 0;
  bool hides = false;
};

struct Board : testing_support::Sandbox {
  Board() { StartEngine(); }
  static Listener& Square(Vec2 at, Contact contact) {
    auto& object = Tree().Build("square", [&](SceneObject& square) {
      square.SetLocalPosition(at).Add<BoxCollider>(Vec2(1), contact);
      square.Add<Rigidbody>().frozen = Rigidbody::kFreezeAll;
    });
    return object.Add<Listener>();
  }
};

TEST_F(Board, BothSidesHearOfAContactEvenIfTheFirstHidesItself) {
  auto& first = Square({0, 0}, Contact::Trigger);
  auto& second = Square({5, 0}, Contact::Solid);
  first.hides = true;
  Frames(3);
  first.Object().SetPosition({4.5f, 0});
  Frames(3);
  EXPECT_EQ(first.triggers, 1);
  EXPECT_EQ(second.triggers, 1);
}

TEST_F(Board, AContactBeginsOnceAndAgainWhenAColliderIsSwitchedOn) {
  auto& walker = Square({0, 0}, Contact::Trigger);
  auto& thorns = *Square({0.5f, 0}, Contact::Trigger).Object().Get<Collider>();
  // This square overlaps both others, yet the walker's count stays at 1: a Probe raises no trigger
  // on it.
  Square({0, 0}, Contact::Probe);
  Frames(3);
  walker.Object().SetPosition({0.1f, 0});
  Frames(3);
  EXPECT_EQ(walker.triggers, 1);
  thorns.SetEnabled(false);
  Frames(3);
  thorns.SetEnabled(true);
  Frames(3);
  EXPECT_EQ(walker.triggers, 2);
}

TEST_F(Board, ABodySlidesUntilItMeetsSomethingSolid) {
  auto& box = Square({0, 0}, Contact::Solid);
  auto& wall = Square({3, 0}, Contact::Solid);
  auto& body = *box.Object().Get<Rigidbody>();
  body.frozen = Rigidbody::kFreezeRotation;
  body.velocity = {3, 0};
  Frames(20);
  // Twenty frames at sixty a second and speed 3 cover one unit.
  EXPECT_NEAR(box.Position().x, 1, 0.01);
  Frames(60);
  // Sixty more frames would reach x = 4, but unit squares touch when their centres are 1 apart, so
  // the wall at 3 stops the box at 2.
  EXPECT_NEAR(box.Position().x, 2, 0.03);
  EXPECT_EQ(box.collisions, 1);
  EXPECT_EQ(wall.collisions, 1);
}

TEST_F(Board, ARayHitsWhatItStartsInAndThenTheRestInOrder) {
  auto& far = Square({4, 0}, Contact::Solid).Object();
  auto& around = Square({0, 0}, Contact::Trigger).Object();
  far.layer = 3;
  std::vector<RayHit> hits;
  App().World().RaycastAll({0.2f, 0}, {1, 0}, 10, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(&hits[0].collider->Object(), &around);
  // The far square's near side is at 4 - 0.5 = 3.5, and the ray starts at 0.2.
  EXPECT_NEAR(hits[1].distance, 3.3, 1e-3);
  EXPECT_TRUE(App().World().Probe({4, 0}, MaskOf(3)));
  EXPECT_FALSE(App().World().Probe({0, 0}, MaskOf(3)));
  far.Destroy();
  EXPECT_FALSE(App().World().Probe({4, 0}));
}

}  // namespace
