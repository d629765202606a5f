#include "scenes/ads/AdTemplates.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ads/FakeAdTemplates.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"
#include "sdk/Scripts/Ad/NoAdPopUp.h"
#include "sdk/Scripts/AppFlyer/AppFlyerBridge.h"
#include "sdk/Scripts/Firebase/FireBaseBridge.h"

namespace scenes {
namespace {

using namespace engine;

void BuildNoAdNotice(SceneObject& notice) {
  notice.SetSize({860, 170}).Add<Image>("UI/pill", Vec2(46));
  notice.Add<ZIRK::NoAdPopUp>();
  SceneObject& icon = notice.AddChild("Icon", Vec2(-335, 8)).SetSize({104, 104});
  icon.Add<Image>("UI/Icons/ad");
  notice.AddChild("noAdTxt", Vec2(60, 8))
      .SetSize({640, 110})
      .Add<Text>("No advert is ready yet", TextStyle{.size = 62, .color = Color::Hex(0x4a2c2a)});
}

}  // namespace

void RegisterAdTemplates(SceneTree& tree) {
  tree.Register("AD/NoAd", BuildNoAdNotice);
  RegisterFakeAdTemplates(tree);
}

void AddSdkObjects(SceneObject& scene) {
  scene.AddChild("FireBaseBridge").Add<ZIRK::FireBaseBridge>();
  scene.AddChild("AppFlyerBridge").Add<ZIRK::AppFlyerBridge>();
  scene.AddChild("AdBridge").Add<ZIRK::AdBridge>();
}

}  // namespace scenes
