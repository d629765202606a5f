#include "engine/draw/Camera.h"

#include "engine/core/Application.h"

namespace engine {

namespace {

struct MainCamera {
  Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() { return App().Shared<MainCamera>().camera.Get(); }

void Camera::OnShow() { App().Shared<MainCamera>().camera = this; }

Affine Camera::WorldToScreen() const {
  const Vec2 middle = App().GetScreen().Size() / 2.f;
  const Vec2 scale = Vec2(1, -1) * (middle.y / orthographicSize);
  return {{scale.x, 0}, {0, scale.y}, middle - Position() * scale};
}

}  // namespace engine
