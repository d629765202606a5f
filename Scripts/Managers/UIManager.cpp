/*
 * Keeps a name-to-object map of the screens and two references, the current screen and the one
 * under an overlay. OnCreate fills the map and hides everything; opening and closing then move
 * objects between those two references. `underOverlayScreen_` is set only while there is a current
 * screen, which CloseCurrentScreen relies on.
 */
#include "Scripts/Managers/UIManager.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Utils/Pattern/Observer.h"

namespace Managers {

using namespace engine;
using Config::ConstSignalName;
using Utils::Pattern::Observer;

void UIManager::OnCreate() {
  PersistentManager::OnCreate();
  for (const auto& screen : uiList) {
    // Names must be unique: `emplace` keeps the first screen of a name, and a later one would be
    // hidden but out of reach.
    uiBaseDictionary_.emplace(screen->name, screen);
    screen->SetActive(false);
  }
  Observer::Instance().AddObserver(ConstSignalName::CameraAssignSignal, {this, &UIManager::AssignCam});
}

void UIManager::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::CameraAssignSignal, {this, &UIManager::AssignCam});
}

void UIManager::AssignCam(const Utils::Pattern::Payload& /*data*/) {
  Camera* main = Camera::Main();
  // The signal may come again for the same main camera; the count keeps the UI camera from being
  // stacked twice.
  if (!main || !uiCam || std::ranges::count(main->cameraStack, uiCam)) return;
  main->cameraStack.emplace_back(uiCam);
}

void UIManager::OpenScreen(std::string_view screenName, bool isCloseCurrentScreen) {
  // Looked up first, so that an unknown name throws before any screen has been hidden.
  SceneObject& screen = GetScreen(screenName);
  if (isCloseCurrentScreen) {
    if (currentOpenScreen_) currentOpenScreen_->SetActive(false);
    // Both references are dealt with, or a screen below an overlay would stay visible behind the
    // new one.
    if (const auto under = std::exchange(underOverlayScreen_, {})) under->SetActive(false);
  } else if (currentOpenScreen_ && currentOpenScreen_.Get() != &screen) {
    // Reached only for a different screen. Were the current one reopened and stored as its own
    // underlay, closing it would hide it and still call it current.
    underOverlayScreen_ = currentOpenScreen_;
  }
  currentOpenScreen_ = screen;
  // Comes last because the requested screen may be the one just hidden above.
  screen.SetActive(true);
}

void UIManager::CloseCurrentScreen() {
  if (underOverlayScreen_) currentOpenScreen_->SetActive(false);
  currentOpenScreen_ = std::exchange(underOverlayScreen_, {});
}

SceneObject& UIManager::GetScreen(std::string_view screenName) const {
  const auto found = uiBaseDictionary_.find(screenName);
  if (found == uiBaseDictionary_.end()) throw std::out_of_range("there is no screen " + std::string(screenName));
  return *found->second;
}

std::optional<std::string> UIManager::GetUnderOverlayScreenName() const {
  return underOverlayScreen_ ? std::optional(underOverlayScreen_->name) : std::nullopt;
}

}  // namespace Managers
