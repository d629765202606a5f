/*
 * Keeps track of the main camera in a record shared through the application, and maps board
 * positions to screen pixels. The base camera created or shown last replaces the one before, and
 * the record reads as empty once that camera is destroyed.
 */
#include "engine/draw/Camera.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {

namespace {

struct MainCamera {
  Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() { return App().Shared<MainCamera>().camera.Get(); }

void Camera::OnCreate() { OnShow(); }

void Camera::OnShow() {
  if (!isOverlay) App().Shared<MainCamera>().camera = this;
}

int Camera::StackPlace() const {
  const Camera* main = Main();
  if (!main) return isOverlay ? 0 : -1;
  if (main == this) return 0;
  const auto place = std::ranges::find(main->cameraStack, this, [](const Ref<Camera>& camera) { return camera.Get(); });
  // Places in the stack count from 1, as 0 is the main camera.
  return place == main->cameraStack.end() ? -1 : static_cast<int>(place - main->cameraStack.begin()) + 1;
}

Rect Camera::ViewPixels() const { return viewport.Size().y > 0 ? viewport : Rect{Vec2(0), App().GetScreen().Size()}; }

Affine Camera::WorldToScreen() const {
  const Rect view = ViewPixels();
  // A view 1000 pixels high with a half height of 5 gives 100 pixels per unit; y is negated
  // because it points down on the screen.
  const Vec2 scale = Vec2(1, -1) * (view.Size().y / 2 / orthographicSize);
  return {{scale.x, 0}, {0, scale.y}, view.Centre() - Position() * scale};
}

}  // namespace engine
