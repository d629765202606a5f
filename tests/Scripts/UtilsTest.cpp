/*
 * Runs the camera, layout, animation, particle and random helpers in a small scene and reads back
 * the results. Start may be called again for another screen; it builds a camera object whose zoom
 * and fit components share one camera, then runs a frame. Tests reach both components through
 * Observer signals, which Fit and Zoom send with their payloads.
 */
#include <set>

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/CacheGameStateData.h"
#include "Scripts/Utils/AnimHelper.h"
#include "Scripts/Utils/CameraUtils/AdjustCameraSize.h"
#include "Scripts/Utils/ParticleMove.h"
#include "Scripts/Utils/Pattern/Observer.h"
#include "Scripts/Utils/RandomUtil.h"
#include "Scripts/Utils/ScaleUIElementDependOnScreenSize.h"
#include "Scripts/Utils/SpriteStretch.h"
#include "engine/draw/SpriteRenderer.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace engine;
using namespace Utils;
using Config::ConstSignalName;
using Pattern::Observer;

class Utilities : public testing_support::Sandbox {
 protected:
  void Start(Screen screen = {}) {
    auto options = Options();
    options.screen = screen;
    StartEngine(options);
    Tree().Build("Camera", [&](SceneObject& object) {
      camera = object.Add<Camera>();
      auto& zoom = object.Add<CameraUtils::ZoomIntoPosition>();
      auto& fit = object.Add<CameraUtils::AdjustCameraSize>();
      zoom.mainCam = fit.mainCam = camera;
      fit.zoomIntoPosition = zoom;
    });
    Frames(1);
  }
  static void Fit(int perRow, int perColumn) {
    Observer::Instance().Notify(ConstSignalName::CameraResizeSignal, Signals::CameraResizeSignal{perRow, perColumn});
  }
  static void Zoom(const Signals::ZoomCamToPositionSignal& request) {
    Observer::Instance().Notify(ConstSignalName::ZoomCamToPositionSignal, request);
  }

  Ref<Camera> camera;
};

TEST_F(Utilities, TheCameraFitsEitherBoardToTheScreen) {
  struct Case {
    Screen screen;
    float maze;
    float parking;
  };
  // The parking size is 10 at 9:16 and grows either way: 10 * 2400 / 1920 = 12.5 on the taller
  // screen and 10 * 0.75 / 0.5625 = 13.3333 on the wider one.
  for (const Case c : {Case{{1080, 1920}, 3.5714f, 10}, {{1080, 2400}, 4.4643f, 12.5f}, {{1200, 1600}, 5, 13.3333f}}) {
    Start(c.screen);
    Fit(5, 8);
    EXPECT_NEAR(camera->orthographicSize, c.maze, 1e-3);
    // The mode selects the sizing, and the signal then needs no board size. The next Start brings
    // the first mode back.
    Data::CacheGameStateData::Instance().CurrentGameplayMode = Data::CurrentGameplayMode::NewMode;
    Observer::Instance().Notify(ConstSignalName::CameraResizeSignal);
    EXPECT_NEAR(camera->orthographicSize, c.parking, 1e-3);
  }
}

TEST_F(Utilities, TheCameraZoomsAtAnEvenSpeedAndASnapEndsThat) {
  Start();
  Fit(14, 14);
  Zoom({.toPosition = {0, 7}, .orthoSize = 8});
  // At 7 units a second, half a second covers 3.5 of the 7 units, while the size has just 2 to go
  // and is already at 8.
  Frames(30);
  EXPECT_EQ(camera->orthographicSize, 8);
  EXPECT_NEAR(camera->Position().y, 3.5f, 1e-3);
  Zoom({.toDefault = true});
  // 0.1 seconds at 7 a second take the size from 8 to 8.7.
  Frames(6);
  EXPECT_NEAR(camera->orthographicSize, 8.7f, 1e-3);
  Zoom({.toPosition = {5, 5}, .orthoSize = 1});
  // The snap must also cancel the zoom just begun, or the next frames would carry the camera
  // towards (5, 5).
  Zoom({.toDefault = true, .immediatelySnap = true});
  Frames(2);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
  EXPECT_EQ(camera->Position(), Vec2(0));
}

TEST_F(Utilities, ObjectsAdaptToTheScreen) {
  assets.Write("Unit.svg", R"(<svg width="256" height="256" viewBox="0 0 256 256"><rect width="9" height="9"/></svg>)");
  Start({1200, 1600});
  auto& widget = Tree().Root().AddChild("Widget").Add<ScaleUIElementDependOnScreenSize>().Object();
  auto& picture = Tree().Root().AddChild("Picture").Add<SpriteRenderer>("Unit").Object();
  picture.Add<SpriteStretch>();
  Frames(2);
  EXPECT_FLOAT_EQ(widget.Scale().x, 0.8f);
  EXPECT_NEAR(picture.Scale().y, 7.2f, 1e-3);
}

TEST_F(Utilities, AnAnimationShownLastIsNotShownAgain) {
  Start();
  auto& object = Tree().Root().AddChild("Dog");
  auto& view = object.Add<SkeletonView>("Skeletons/Dog");
  auto& helper = object.Add<AnimHelper>(view);
  helper.ShowAnim("Idle", true);
  helper.ShowAnim("Fly", true);
  helper.PlayAnimation("Attack");
  helper.ShowAnim("Idle", true);
  // Idle was turned away and left Attack playing; after ResetState the same call goes through.
  EXPECT_EQ(view.Animation(), "Attack");
  helper.ResetState();
  helper.ShowAnim("Idle", true);
  EXPECT_EQ(view.Animation(), "Idle");
}

TEST_F(Utilities, ParticlesGatherAtTheirTargetAfterADelay) {
  Start();
  auto& object = Tree().Root().AddChild("Coins");
  // The particle has no speed of its own and outlives the 110 frames, so a change of place comes
  // from ParticleMove.
  auto& system = object.Add<ParticleSystem>(ParticleStyle{.count = 1, .lifetime = {9}, .speed = {0}});
  auto& move = object.Add<ParticleMove>();
  move.system = system;
  move.target = Tree().Root().AddChild("Purse", Vec2(10, 0));
  system.Play();
  Frames(20);
  EXPECT_EQ(system.Particles()[0].position.x, 0);
  Frames(90);
  EXPECT_NEAR(system.Particles()[0].position.x, 10, 0.1);
}

TEST_F(Utilities, ARandomChoiceReachesEveryElement) {
  Start();
  EXPECT_EQ(RandomUtil::GetRandomValueInList({}), 0);
  std::set<int> drawn;
  // If the draws are even, 50 of them miss one of the three values about five times in a billion.
  for (int i = 0; i < 50; ++i) drawn.insert(RandomUtil::GetRandomValueInList(std::array{4, 7, 9}));
  EXPECT_EQ(drawn, (std::set{4, 7, 9}));
}

}  // namespace
