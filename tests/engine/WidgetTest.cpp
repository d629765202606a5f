#include "engine/draw/Camera.h"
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
    content = view.AddChild("content").SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetSize({1080, 3840});
    view.Add<ScrollView>(*content);
    button = content->AddChild("button", Vec2(0, 960)).SetSize({400, 400}).Add<Button>();
    button->onClick.Add([this] { ++clicks; });
  }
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
  Click();
  EXPECT_FALSE(sheet.IsDrawn());
  board.cameraStack.emplace_back(overlay);
  Click();
  EXPECT_EQ(clicks, 2);

  auto& popup = Tree().Root().AddChild("popup");
  Canvas::AddTo(popup, 1);
  popup.Add<Widget>().blocksTouches = true;
  Click();
  EXPECT_EQ(clicks, 3) << "the stacked camera's canvases lie over the base camera's, whatever their order";
}

TEST_F(Widgets, ADragFromAButtonScrollsGlidesAndDoesNotClick) {
  App().Touches().Press(0, kMiddle);
  for (int step = 0; step <= 4; ++step) {
    App().Touches().Move(0, kMiddle - Vec2(0, 30 * step));
    Frames(1);
  }
  const float dragged = content->LocalPosition().y;
  App().Touches().Release(0);
  Frames(30);
  EXPECT_GT(dragged, 50);
  EXPECT_GT(content->LocalPosition().y, dragged + 100);
  EXPECT_EQ(clicks, 0);

  App().Touches().Scroll(-100, kMiddle);
  Frames(300);
  EXPECT_NEAR(content->LocalPosition().y, 1920, 0.01);
}

}  // namespace
