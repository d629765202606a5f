#pragma once

#include "Scripts/UI/UIBase.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace UI::Screen {

/// Fills a bar for a fixed time, tries once for an app-open advert near its end, and then loads the game scene.
class LoadingScreen : public UIBase {
 public:
  engine::Ref<engine::SceneObject> loadingTxt;
  engine::Ref<engine::Text> percentTxt;
  engine::Ref<engine::Slider> loadingSld;
  /// The parent on the way, the reunion that ends the picture, and the waiting baby.
  engine::Ref<engine::SceneObject> camManMoveAnim;
  engine::Ref<engine::SceneObject> camManWinAnim;
  engine::Ref<engine::SceneObject> toiletAnim;

  bool IsLoadDone() const { return loadingSld->Value() >= 1; }
  void LoadGame(float loadingTime);
  void SetLoadingValueChanged(float value);

 protected:
  void OnStart() override { StartRoutine(Load()); }

 private:
  engine::Routine Load();
  engine::Routine TryAppOpenAd();

  bool havePlayAds_ = false;
};

}  // namespace UI::Screen
