#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Utils/Pattern/Payload.h"
#include "Scripts/Utils/Pattern/PersistentManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Managers {

/// Switches the screens and popups, which are its object's children, by name. It keeps one current screen and at most
/// one screen under it. An unknown name throws. Its camera draws them, over the board of whichever scene is on.
class UIManager : public Utils::Pattern::PersistentManager<UIManager> {
 public:
  std::vector<engine::Ref<engine::SceneObject>> uiList;
  /// An overlay camera, which draws the screens' canvases.
  engine::Ref<engine::Camera> uiCam;

  /// Either replaces the current screen and any that lies under it, or opens as an overlay above the current one.
  void OpenScreen(std::string_view screenName, bool isCloseCurrentScreen);
  /// Closes an overlay; the screen under it is current again without being shown anew. A screen with nothing under it
  /// stays shown, and is forgotten.
  void CloseCurrentScreen();
  /// A popup opened this way never becomes the current screen.
  void OpenScreenByName(std::string_view screenName) { GetScreen(screenName).SetActive(true); }
  void ClosePopupByName(std::string_view screenName) { GetScreen(screenName).SetActive(false); }
  void TemporarySetScreenStatus(bool isEnable, std::string_view screenName) {
    GetScreen(screenName).SetActive(isEnable);
  }

  engine::SceneObject& GetScreen(std::string_view screenName) const;
  bool HasCurrentScreen() const { return static_cast<bool>(currentOpenScreen_); }
  /// Throws without a current screen.
  const std::string& GetCurrentScreenName() const { return currentOpenScreen_->name; }
  std::optional<std::string> GetUnderOverlayScreenName() const;

  /// Stacks the UI camera on the main camera, once.
  void AssignCam(const Utils::Pattern::Payload& data);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> uiBaseDictionary_;
  engine::Ref<engine::SceneObject> currentOpenScreen_;
  engine::Ref<engine::SceneObject> underOverlayScreen_;
};

}  // namespace Managers
