/*
 * Tests touches on buttons, canvases and scroll views, from the raw press to the click or the
 * scroll. Touches are queued in screen pixels, with y running down, and take effect as frames run.
 * The Widgets fixture puts one button in the middle of a scrolling list and counts its clicks, so
 * a test can cover, disable, drag or restack things and see whether the count moves. The last test
 * compares layout, drawing and touch at several screen sizes.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/Snapshot.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddle{540, 960};

/// A list that fills the screen and is twice as tall, with one button in the middle of the screen.
struct Widgets : testing_support::Sandbox {
  Widgets() {
    StartEngine();
    auto& sheet = Tree().Root().AddChild("sheet");
    Canvas::AddTo(sheet, 0);
    auto& view = sheet.AddChild("view").Fill();
    // Anchor and pivot are both at the top centre, so the list starts with its top at the top of
    // the view, and its local y is how far it has scrolled.
    content = view.AddChild("content").SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSize({1080, 3840});
    view.Add<ScrollView>(*content);
    // The list's centre is 1920 below the top of the screen; 960 up from there is the screen's
    // middle, where the touches land.
    button = content->AddChild("button", Vec2(0, 960)).SetSize({400, 400}).Add<Button>();
    button->onClick.Add([this] { ++clicks; });
  }
  // Runs two frames because a press and a release queued together are delivered on separate
  // frames. With fewer, the click would not have arrived by the time a test reads the count.
  static void Click() {
    App().Touches().Press(0, kMiddle);
    App().Touches().Release(0);
    Frames(2);
  }
  Ref<SceneObject> content;
  Ref<Button> button;
  int clicks = 0;
};

TEST_F(Widgets, AClickShorterThanAFrameArrivesInTwoFramesAndClicks) {
  App().Touches().Press(0, kMiddle);
  App().Touches().Release(0);
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Frames(1);
    ASSERT_EQ(App().Touches().Current().size(), 1u);
    EXPECT_EQ(App().Touches().Current()[0].phase, phase);
    EXPECT_EQ(App().Touches().Current()[0].position, kMiddle);
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonThatIsOffOrCoveredIsNotClicked) {
  button->SetInteractable(false);
  Click();
  button->SetInteractable(true);
  auto& popup = Tree().Root().AddChild("popup");
  Canvas::AddTo(popup, 1);
  // The popup's canvas has order 1 against the sheet's 0, so it lies on top and takes the touch.
  popup.Add<Widget>().blocksTouches = true;
  Click();
  EXPECT_EQ(clicks, 0);
  popup.SetActive(false);
  Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ACanvasOfAnOverlayCameraIsThereOnlyWhereABaseCameraStacksIt) {
  auto& overlay = Tree().Root().AddChild("ui camera").Add<Camera>();
  overlay.isOverlay = true;
  auto& sheet = *Tree().Root().Find("sheet")->Get<Canvas>();
  sheet.worldCamera = overlay;
  Frames(1);
  Click();
  EXPECT_EQ(clicks, 1) << "with no base camera the overlay draws alone";

  auto& board = Tree().Root().AddChild("board camera").Add<Camera>();
  Frames(1);
  EXPECT_EQ(Camera::Main(), &board);
  // The sheet's camera is an overlay that the new base camera doesn't stack yet, so this click
  // must be lost. The later count of 2, not 3, shows that it was.
  Click();
  EXPECT_FALSE(sheet.IsDrawn());
  board.cameraStack.emplace_back(overlay);
  Click();
  EXPECT_EQ(clicks, 2);

  auto& popup = Tree().Root().AddChild("popup");
  // This canvas is given no camera and so goes with the base one. Its order is higher than the
  // sheet's, but the sheet's camera is stacked above, so the button still gets the touch.
  Canvas::AddTo(popup, 1);
  popup.Add<Widget>().blocksTouches = true;
  Click();
  EXPECT_EQ(clicks, 3) << "the stacked camera's canvases lie over the base camera's, whatever their order";
}

TEST_F(Widgets, ADragFromAButtonScrollsGlidesAndDoesNotClick) {
  App().Touches().Press(0, kMiddle);
  // The finger goes up 120 pixels in steps of 30, one a frame, which gives the list a speed to
  // glide on with after the release.
  for (int step = 0; step <= 4; ++step) {
    App().Touches().Move(0, kMiddle - Vec2(0, 30 * step));
    Frames(1);
  }
  const float dragged = content->LocalPosition().y;
  App().Touches().Release(0);
  Frames(30);
  // Far less than the 120 pixels of finger travel is asked for, so the test doesn't depend on how
  // much of it goes into recognising a drag.
  EXPECT_GT(dragged, 50);
  EXPECT_GT(content->LocalPosition().y, dragged + 100);
  EXPECT_EQ(clicks, 0);

  App().Touches().Scroll(-100, kMiddle);
  Frames(300);
  // The list can scroll by its height less the screen's, 3840 - 1920, and must come to rest
  // exactly at that end.
  EXPECT_NEAR(content->LocalPosition().y, 1920, 0.01);
}

using Canvases = testing_support::Sandbox;

TEST_F(Canvases, ScaleWithTheScreenFromTheirReferenceSize) {
  struct Case {
    Screen screen;
    Vec2 reference;
    /// Screen pixels to a canvas unit.
    float scale;
  };
  // The scale is the smaller of width and height over the reference's, so the whole reference area
  // fits. For 1200x1600 from 1920x1080 that is 1200 / 1920 = 0.625, not 1600 / 1080.
  const Case cases[] = {
      {{1080, 1920}, Canvas::kReferenceSize, 1},
      {{1080, 2400}, Canvas::kReferenceSize, 1},
      {{1200, 1600}, Canvas::kReferenceSize, 1600 / 1920.f},
      {{1080, 1920}, {1920, 1080}, 1080 / 1920.f},
      {{1080, 2400}, {1920, 1080}, 1080 / 1920.f},
      {{1200, 1600}, {1920, 1080}, 1200 / 1920.f},
  };
  constexpr Vec2 kSquareAt{300, -200};
  constexpr float kSide = 400;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " from " << c.reference.x << "x"
                                    << c.reference.y);
    screen = c.screen;
    StartEngine();
    SceneObject& sheet = Tree().Root().AddChild("sheet");
    Canvas::AddTo(sheet, 0, Canvas::RenderMode::ScreenSpaceOverlay, c.reference);
    EXPECT_NEAR(sheet.Size().x, screen.width / c.scale, 0.01);
    EXPECT_NEAR(sheet.Size().y, screen.height / c.scale, 0.01);
    SceneObject& square = sheet.AddChild("square", kSquareAt).SetSize(Vec2(kSide));
    square.Add<ColorRect>(Color::Hex(0xff0000));
    int clicks = 0;
    square.Add<Button>().onClick.Add([&] { ++clicks; });
    Frames(1);

    // Canvas y runs up and screen y down, hence the changed sign. On 1200x1600 at the default
    // reference the scale is 0.833, so the middle is (600 + 250, 800 + 166.7) and the side 333.3.
    const Vec2 middle = screen.Size() / 2.f + Vec2(kSquareAt.x, -kSquareAt.y) * c.scale;
    const float side = kSide * c.scale;
    const Rect placed = square.Get<Button>()->ScreenRect();
    EXPECT_NEAR(placed.min.x, middle.x - side / 2, 0.01);
    EXPECT_NEAR(placed.max.y, middle.y + side / 2, 0.01);

    Snapshot shot(screen.width, screen.height);
    shot.Draw();
    const auto isRed = [&](Vec2 pixel) { return shot.Pixel(pixel.x, pixel.y).r > 0.5f; };
    // Two pixels on either side of the edge leave room for rounding and smoothing there.
    const float halfIn = side / 2 - 2;
    const float halfOut = side / 2 + 2;
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      EXPECT_TRUE(isRed(middle + way * halfIn)) << way.x << "," << way.y;
      EXPECT_FALSE(isRed(middle + way * halfOut)) << way.x << "," << way.y;
      // Eight touches in all, one inside and one outside on each side, of which the four inside
      // may click.
      for (const float reach : {halfIn, halfOut}) {
        App().Touches().Press(0, middle + way * reach);
        App().Touches().Release(0);
        Frames(2);
      }
    }
    EXPECT_EQ(clicks, 4) << "a touch inside the drawn square clicks, one just outside does not";
  }
}

}  // namespace
