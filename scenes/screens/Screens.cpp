/*
 * Builds the screen manager, one overlay camera, and under the same root an object for each row of
 * kScreens. Each object is named, hidden, given a canvas on the shared camera, laid out by its
 * row's function and then added to the manager's list. A new screen or popup therefore needs a
 * layout function and a row in the table, with a sort order that puts it over the right
 * neighbours.
 */
#include "scenes/screens/Screens.h"

#include "Scripts/Config/ConstUIScreenName.h"
#include "Scripts/Managers/UIManager.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/screens/Layouts.h"

namespace scenes {

using namespace engine;

namespace {

using Name = Config::ConstUIScreenName;

struct ScreenEntry {
  const char* name;
  /// Higher ones lie over lower ones.
  int sortOrder;
  void (*build)(SceneObject&);
};

// The shop lies over the result popups, and the skin popups over the shop. What is opened by name lies over them all.
constexpr ScreenEntry kScreens[] = {
    {Name::LoadingScreenName, 0, BuildLoadingScreen},
    {Name::InGameScreenName, 10, BuildInGameScreen},
    {Name::HomeScreenName, 20, BuildHomeScreen},
    {Name::LevelScreenName, 30, BuildLevelScreen},
    {Name::WinPopupName, 40, BuildWinPopup},
    {Name::LosePopupName, 41, BuildLosePopup},
    {Name::UnlockSkinPopupName, 45, BuildUnlockSkinPopup},
    {Name::ShopScreenName, 50, BuildShopScreen},
    {Name::LimitedSkinPopupName, 62, BuildLimitedSkinPopup},
    {Name::OfferNormalSkinPopupName, 64, BuildOfferNormalSkinPopup},
    {Name::SettingPopupName, 70, BuildSettingPopup},
    {Name::NewModePopupName, 80, BuildNewModePopup},
    {Name::RateUsPopupName, 85, BuildRateUsPopup},
    {Name::InternetConnectionPopupName, 90, BuildInternetConnectionPopup},
};

}  // namespace

void BuildUIManager(SceneObject& root) {
  auto& manager = root.Add<Managers::UIManager>();
  auto& camera = root.AddChild("UICamera").Add<Camera>();
  camera.isOverlay = true;
  manager.uiCam = camera;
  // The manager's list ends up in the order of the table.
  for (const auto& [name, sortOrder, build] : kScreens) {
    auto& screen = root.AddChild(name);
    // Hidden before anything is put on it, so the screen is not active while it is being laid out.
    screen.SetActive(false);
    // The canvas has to come before build, since the layout functions count on it being there.
    Canvas::AddTo(screen, sortOrder).worldCamera = camera;
    build(screen);
    manager.uiList.emplace_back(screen);
  }
}

}  // namespace scenes
