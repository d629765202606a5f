/*
 * Tests the order and timing of the engine's scene tree, routines, tweens and frame pacer. Most
 * scene tests let components or callbacks append words to one shared string, run a number of
 * frames, and compare what was written. Reading it through Taken() also empties it, so each check
 * covers just what happened since the last one. Frames last a sixtieth of a second, which the
 * waits and tweens are counted in.
 */
#include "engine/core/FramePacer.h"
#include "engine/tween/Tween.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

struct Recorder : Component {
  explicit Recorder(std::string& steps) : steps(steps) {}
  void Note(const char* step) { steps += Object().name + "." + step + " "; }
  void OnCreate() override { Note("create"); }
  void OnShow() override { Note("show"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnHide() override { Note("hide"); }
  void OnDestroy() override { Note("destroy"); }
  std::string& steps;
};

struct Scene : testing_support::Sandbox {
  Scene() { StartEngine(); }
  // Recorders write to steps even while they are being destroyed. Members of this class die before
  // those of the base, so the application has to go first, while steps still exists.
  ~Scene() override { application.reset(); }
  std::string Taken() { return std::exchange(steps, ""); }
  SceneObject& Recorded(const char* name) {
    return Tree().Build(name, [&](SceneObject& object) { object.Add<Recorder>(steps); });
  }
  std::string steps;
};

TEST_F(Scene, StepsRunInOrderAndOnlyOnceTheTemplateHasReturned) {
  const Ref<SceneObject> a = Tree().Build("a", [&](SceneObject& object) {
    object.AddChild("b").Add<Recorder>(steps);
    object.Add<Recorder>(steps);
    auto& hidden = object.AddChild("hidden");
    hidden.Add<Recorder>(steps);
    hidden.SetActive(false);
    steps += "built ";
  });
  // The steps wait for the template to return and follow the order in which the components were
  // added, so b comes before a. The hidden object has recorded nothing.
  EXPECT_EQ(Taken(), "built b.create a.create b.show a.show ");
  Frames(1);
  EXPECT_EQ(Taken(), "b.start a.start b.frame a.frame ");
  a->SetActive(false);
  Frames(1);
  a->SetActive(true);
  EXPECT_EQ(Taken(), "b.hide a.hide b.show a.show ");
  a->Destroy();
  // Destruction waits for the next frame: until then the reference holds, and afterwards it tests
  // false and throws when used.
  EXPECT_TRUE(a);
  Frames(1);
  EXPECT_EQ(Taken(), "a.hide a.destroy b.hide b.destroy ");
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Destroy(), std::logic_error);

  Recorded("brief").Destroy();
  Frames(1);
  EXPECT_EQ(Taken(), "brief.create brief.show brief.hide brief.destroy ");
}

TEST_F(Scene, ASceneLoadSparesWhatIsKept) {
  const Ref<SceneObject> old = Tree().Root().AddChild("old");
  const Ref<SceneObject> kept = old->AddChild("kept");
  // The kept object is a child of one that the load destroys, so it has to outlive its own parent.
  kept->KeepAcrossScenes();
  Tree().Register("Next", [](SceneObject& scene) { scene.AddChild("newcomer"); });
  Tree().LoadScene("Next");
  Frames(1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(Tree().Root().Find("newcomer"));
}

TEST_F(Scene, ATurnAboutYMirrorsTheChildren) {
  auto& parent = Tree().Root().AddChild("parent", Vec2(1, 1)).SetRotation({0, 180, 0});
  // Half a turn about Y takes the child's offset (2, 3) to (-2, 3); the parent's (1, 1) makes it
  // (-1, 4).
  EXPECT_EQ(parent.AddChild("child", Vec2(2, 3)).Position(), Vec2(-1, 4));
}

Routine HideMidway(Ref<SceneObject> object, std::string* steps) {
  co_await Seconds(0.5f);
  object->SetActive(false);
  *steps += "ran-on ";
  co_await NextFrame();
  *steps += "too-far ";
}

TEST_F(Scene, ARoutineThatHidesItsObjectRunsOnToItsNextWaitAndNoFurther) {
  auto& object = Tree().Root().AddChild("object");
  object.Add<Component>().StartRoutine(HideMidway(object, &steps));
  // Half a second is thirty frames, so nothing may be written after 29.
  Frames(29);
  EXPECT_EQ(Taken(), "");
  Frames(1);
  // Showing the object again tells a routine that has ended from one that was merely paused:
  // "too-far" must still not appear.
  object.SetActive(true);
  Frames(5);
  EXPECT_EQ(Taken(), "ran-on ");
}

Routine Fail(const bool* now) {
  co_await Until([now] { return *now; });
  throw std::runtime_error("tripped");
}

Routine Nest(const bool* now, std::string* steps) {
  co_await Seconds(0.1f);
  *steps += "waited ";
  co_await Fail(now);
  *steps += "too-far ";
}

TEST_F(Scene, RoutinesFollowTheTimeScaleTheirHandleAndTheirErrors) {
  // The condition holds from the start, so Fail throws as soon as Nest has waited its tenth of a
  // second. The error ends Nest too, before "too-far".
  const bool now = true;
  const RoutineHandle failing = StartAppRoutine(Nest(&now, &steps));
  StartAppRoutine(Nest(&now, &steps)).Stop();
  App().SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(Taken(), "");
  App().SetTimeScale(1);
  Frames(30);
  // Written once, since the second routine was stopped before its wait ended.
  EXPECT_EQ(Taken(), "waited ");
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(Logged("[error] Exception in a routine: tripped"));
}

TEST_F(Scene, ATweenOutlastsHidingButNotItsTarget) {
  auto& object = Tree().Root().AddChild("object");
  const Tween tween = TweenPosition(object, {4, 0}, 1).OnComplete([&] { steps += "completed"; });
  object.SetActive(false);
  Frames(30);
  // The default ease is ahead of the clock: at half the time it has covered three quarters of the
  // 4 units.
  EXPECT_NEAR(object.Position().x, 3, 1e-3);
  // This makes 59 frames of 60, so the target is destroyed one frame before the tween would
  // complete.
  Frames(29);
  object.Destroy();
  Frames(5);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Taken(), "");
}

TEST_F(Scene, APathIsWalkedEvenlyAndTakesItsTimeEvenWithoutLength) {
  auto& walker = Tree().Root().AddChild("walker");
  TweenPath(walker, {{0, 0}, {1, 0}, {1, 3}}, 1, [&](int i) { steps += std::to_string(i); }).SetEase(Ease::Linear);
  TweenPath(Tree().Root().AddChild("stander"), {{2, 2}, {2, 2}}, 1).OnComplete([&] { steps += " stood"; });
  Frames(30);
  // The path is 1 + 3 = 4 units long. Half the time covers 2 of them: one along x, then one up y,
  // by when points 0 and 1 have been reported.
  EXPECT_NEAR(walker.Position().y, 1, 1e-3);
  EXPECT_EQ(steps, "01");
  Frames(30);
  EXPECT_EQ(walker.Position(), Vec2(1, 3));
  EXPECT_EQ(steps, "012 stood");
}

TEST_F(Scene, OnlyTheSystemLayerRunsWhileSuspended) {
  Recorded("game");
  Tree().SystemLayer().AddChild("advert").Add<Recorder>(steps);
  Frames(1);
  // Drops the steps of creation and the first frame, leaving just those of the suspended frame to
  // compare.
  Taken();
  App().Suspend();
  Frames(1);
  EXPECT_EQ(Taken(), "advert.frame ");
  App().Resume();
  Frames(1);
  EXPECT_EQ(Taken(), "game.frame advert.frame ");
}

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplayAndBoundsItsCatchingUp) {
  for (int hertz : {30, 60, 144}) {
    FramePacer pacer;
    int frames = 0;
    // At 30 hertz a drawing has to make up two frames on average, at 144 fewer than one; ten
    // seconds give 600 at any rate.
    for (int drawing = 0; drawing < 10 * hertz; ++drawing) frames += pacer.Advance(1.0 / hertz);
    EXPECT_EQ(frames, 600) << hertz;
    // A minute's gap is worth 3600 frames, but one call gives no more than the limit.
    EXPECT_EQ(pacer.Advance(60), FramePacer::kMaxCatchUp);
  }
}

}  // namespace
