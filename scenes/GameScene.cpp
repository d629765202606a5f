#include "scenes/GameScene.h"

#include "Scripts/Managers/GameSceneManager.h"
#include "Scripts/Utils/CameraUtils/AdjustCameraSize.h"
#include "engine/ui/Canvas.h"
#include "scenes/board/Backdrop.h"
#include "scenes/board/Layers.h"
#include "scenes/board/MazeTemplates.h"
#include "scenes/board/ParkingTemplates.h"

namespace scenes {
namespace {

using namespace engine;
using Utils::CameraUtils::ZoomIntoPosition;

/// The in-game screen's top row of buttons, the skip button's advert badge included and a little air below, in canvas
/// units from the top.
constexpr float kTopRowDepth = 215;
/// The banner's height in pixels, and a little air above it.
constexpr float kBannerHeight = 150;
constexpr float kAboveBanner = 10;
/// In a view as tall as the screen, this makes every maze eight ninths of a phone's width.
constexpr float kSizeOnWholeScreen = 7;

/// The board is fitted between the top row of buttons and the banner, so that neither covers any of it.
Rect BoardView() {
  const Vec2 screen = App().GetScreen().Size();
  return {{0, kTopRowDepth * Canvas::PixelsPerUnit()}, {screen.x, screen.y - kBannerHeight - kAboveBanner}};
}

ZoomIntoPosition& AddCamera(SceneObject& object) {
  auto& camera = object.Add<Camera>();
  camera.viewport = BoardView();
  // A maze is as big as it would be in a view of the whole screen, and lies in the middle of what is left.
  camera.orthographicSize = kSizeOnWholeScreen * camera.viewport.Size().y / App().GetScreen().Size().y;
  camera.background = Color::Hex(0x8fd16a);
  auto& zoom = object.Add<ZoomIntoPosition>();
  zoom.mainCam = camera;
  zoom.DefaultOrthographicSize = camera.orthographicSize;
  auto& fit = object.Add<Utils::CameraUtils::AdjustCameraSize>();
  fit.mainCam = camera;
  fit.zoomIntoPosition = zoom;
  return zoom;
}

void AddBackdrop(SceneObject& parent, const char* picture, int order, ZoomIntoPosition& zoom) {
  SceneObject& object = parent.AddChild("Backdrop");
  auto& backdrop = object.Add<Backdrop>();
  backdrop.picture = object.Add<SpriteRenderer>(picture, order);
  backdrop.zoom = zoom;
}

void BuildGameScene(SceneObject& scene) {
  // Before the manager, which builds a new player's first level as it is created.
  ZoomIntoPosition& zoom = AddCamera(scene.AddChild("MainCamera"));
  AddBackdrop(scene, "Backgrounds/play", Order::kBackdrop, zoom);
  SceneObject& yard = scene.AddChild("CaroBackground", BuildYard);
  AddBackdrop(yard, "Backgrounds/parking", Order::kYardBackdrop, zoom);
  yard.SetActive(false);

  SceneObject& controls = scene.AddChild("Controls");
  auto& input = controls.Add<Utils::InputSystem>();
  input.mainCam = zoom.mainCam;
  auto& classic = controls.Add<Gameplay::DrawMechanic::DrawerController>();
  classic.drawableCharacterLayer = MaskOf(Layer::kDrawableCharacter);
  classic.toiletLayer = MaskOf(Layer::kToilet);
  auto& newMode = controls.Add<Gameplay::DrawMechanic::NewModerawerController>();
  newMode.drawableCharacterLayer = MaskOf(Layer::kDrawableCharacter);

  auto& manager = scene.AddChild("GameSceneManager").Add<Managers::GameSceneManager>();
  manager.inputSystem = input;
  manager.classicDrawerController = classic;
  manager.newModerawerController = newMode;
  manager.caroBackground = yard;
}

}  // namespace

void RegisterGameScene(SceneTree& tree) {
  tree.Register("GameScene", BuildGameScene);
  RegisterMazeTemplates(tree);
  RegisterParkingTemplates(tree);
}

}  // namespace scenes
