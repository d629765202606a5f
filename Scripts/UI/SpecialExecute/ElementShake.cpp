/*
 * Wobbles an element through three tweens, each started when the one before completes, while
 * StaggeredEffect times the repeats.
 */
#include "Scripts/UI/SpecialExecute/ElementShake.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace UI::SpecialExecute {

using namespace engine;

namespace {

constexpr float kLeanSeconds = 0.2f;
// A whole wobble takes 0.2 + 0.3 + 0.2 = 0.7 seconds, so repeatingWait must be longer to keep two
// from overlapping.
constexpr float kSwingSeconds = 0.3f;

}  // namespace

void ElementShake::AddItemToShakeList(SceneObject& item) {
  if (std::ranges::count(elementShakeList, Ref(item)) == 0) elementShakeList.emplace_back(item);
}

void ElementShake::RotateToDefault(SceneObject& obj) { TweenAngle(obj, 0, kLeanSeconds); }

void ElementShake::Move(SceneObject& element) const {
  TweenAngle(element, rotateRight, kLeanSeconds).OnComplete([&element, otherSide = rotateLeft] {
    TweenAngle(element, otherSide, kSwingSeconds).OnComplete([&element] { RotateToDefault(element); });
  });
}

}  // namespace UI::SpecialExecute
