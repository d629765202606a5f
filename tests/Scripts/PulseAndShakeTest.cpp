/*
 * Runs a pulse over two elements and a shake on the second, then samples scale and rotation after
 * fixed numbers of frames to see when each effect starts, stops and starts again.
 */
#include "Scripts/UI/SpecialExecute/ElementScale.h"
#include "Scripts/UI/SpecialExecute/ElementShake.h"
#include "scenes/screens/Kit.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace engine;
using PulseAndShake = testing_support::Sandbox;

TEST_F(PulseAndShake, ElementsStartOneAfterAnotherAndComeToRestWhenStopped) {
  StartEngine();
  auto& first = Tree().Root().AddChild("first");
  auto& second = Tree().Root().AddChild("second");
  auto& screen = Tree().Root().AddChild("screen");
  auto& pulse = scenes::kit::AddPulse(screen, {first, second});
  auto& shake = scenes::kit::AddShake(screen);
  // Adding an element a second time must leave a single entry.
  for (int i = 0; i < 2; ++i) shake.AddItemToShakeList(second);
  EXPECT_EQ(shake.elementShakeList.size(), 1u);

  Frames(85);
  EXPECT_EQ(first.Scale().x, 1);
  Frames(15);
  EXPECT_GT(first.Scale().x, 1);
  EXPECT_EQ(second.Scale().x, 1);
  EXPECT_NE(second.Rotation().z, 0);

  pulse.StopAllCoroutines();
  Frames(60);
  EXPECT_NEAR(second.Rotation().z, 0, 1e-3);
  // Looks at each frame in turn, since a pulse still running could happen to be at scale 1 at a
  // single look.
  for (int frame = 0; frame < 400; ++frame) {
    Frames(1);
    ASSERT_FLOAT_EQ(first.Scale().x, 1);
    ASSERT_FLOAT_EQ(second.Scale().x, 1);
  }

  screen.SetActive(false);
  screen.SetActive(true);
  Frames(100);
  EXPECT_GT(first.Scale().x, 1);
}

}  // namespace
