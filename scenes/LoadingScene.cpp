/*
 * Gives the tree the builder of the first scene, which adds one object after another for the
 * services of the run. The order of the lines is the order of creation, and later objects may rely
 * on earlier ones, so a new one belongs after whatever it reads as it is created.
 */
#include "scenes/LoadingScene.h"

#include "Scripts/CSVData/CSVDataLoader.h"
#include "Scripts/Data/LocalDataLoader.h"
#include "Scripts/GDPR/GDPRScript.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "Scripts/Managers/Firebase/FirebaseLogManager.h"
#include "Scripts/Managers/LoadSceneManager.h"
#include "Scripts/Managers/RequestNotificationManager.h"
#include "Scripts/Managers/VibrationManager.h"
#include "scenes/ads/AdTemplates.h"
#include "scenes/screens/Screens.h"

namespace scenes {
namespace {

using namespace engine;

void BuildLoadingScene(SceneObject& scene) {
  // First, because everything after it may read the user record.
  scene.AddChild("LocalDataLoader").Add<Data::LocalDataLoader>();
  scene.AddChild("CSVDataLoader").Add<CSVData::CSVDataLoader>();
  // The SDK bridges go ahead of the managers and the screens, which may call on them.
  AddSdkObjects(scene);
  scene.AddChild("AudioManager").Add<Managers::Audio::AudioManager>();
  scene.AddChild("VibrationManager").Add<Managers::VibrationManager>();
  scene.AddChild("RequestNotificationManager").Add<Managers::RequestNotificationManager>();
  scene.AddChild("FirebaseLogManager").Add<Managers::Firebase::FirebaseLogManager>();
  scene.AddChild("GDPR").Add<GDPR::GDPRScript>();
  scene.AddChild("UIManager", BuildUIManager);
  // Last, so that all the objects above exist when it is created.
  scene.AddChild("LoadSceneManager").Add<Managers::LoadSceneManager>();
}

}  // namespace

void RegisterLoadingScene(SceneTree& tree) { tree.Register("LoadingScene", BuildLoadingScene); }

}  // namespace scenes
