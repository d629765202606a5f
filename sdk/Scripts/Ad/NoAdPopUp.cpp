/*
 * Moves and fades a notice frame by frame, then switches its object off; OnShow restores position,
 * scale and opacity so that the same object can be shown again.
 */
#include "sdk/Scripts/Ad/NoAdPopUp.h"

#include "engine/scene/SceneTree.h"

namespace ZIRK {
namespace {

using namespace engine;

// From full opacity the fade takes 1 / 0.7, about 1.4 seconds.
constexpr float kFadePerSecond = 0.7f;

}  // namespace

void NoAdPopUp::OnShow() {
  Object().SetLocalPosition(Vec2(0)).SetScale(1);
  Object().tint.a = 1;
}

void NoAdPopUp::OnFrame() {
  SceneObject& notice = Object();
  const Vec2 up = notice.ToParent().y;
  notice.SetLocalPosition(notice.LocalPosition() + up * _speed * App().DeltaTime());
  notice.tint.a -= kFadePerSecond * App().DeltaTime();
  if (notice.tint.a <= 0) notice.SetActive(false);
}

}  // namespace ZIRK
