#include "scenes/GameScene.h"

#include "Scripts/Managers/GameSceneManager.h"
#include "Scripts/Utils/CameraUtils/AdjustCameraSize.h"
#include "scenes/board/Backdrop.h"
#include "scenes/board/Layers.h"
#include "scenes/board/MazeTemplates.h"
#include "scenes/board/ParkingTemplates.h"

namespace scenes {
namespace {

using namespace engine;
using Utils::CameraUtils::ZoomIntoPosition;

/// On a phone this makes every maze eight ninths of the screen wide. One with up to 7 rows to 5 columns then clears the
/// top buttons and the banner.
constexpr float kFirstCameraSize = 7;

ZoomIntoPosition& AddCamera(SceneObject& object) {
  auto& camera = object.Add<Camera>();
  camera.orthographicSize = kFirstCameraSize;
  camera.background = Color::Hex(0x8fd16a);
  auto& zoom = object.Add<ZoomIntoPosition>();
  zoom.mainCam = camera;
  zoom.DefaultOrthographicSize = kFirstCameraSize;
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
