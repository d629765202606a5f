/*
 * Pulses an element for one second, half of it towards zoomInSize and half towards zoomOutSize,
 * while StaggeredEffect times the repeats.
 */
#include "Scripts/UI/SpecialExecute/ElementScale.h"

#include "engine/tween/Tween.h"

namespace UI::SpecialExecute {

using namespace engine;

namespace {

constexpr float kHalfPulseSeconds = 0.5f;

}  // namespace

void ElementScale::Move(SceneObject& element) const {
  TweenScale(element, zoomInSize, kHalfPulseSeconds).OnComplete([&element, restingSize = zoomOutSize] {
    TweenScale(element, restingSize, kHalfPulseSeconds);
  });
}

}  // namespace UI::SpecialExecute
