/*
 * Hides its object at once if there is no outro, and otherwise only after waiting for the outro's
 * full duration.
 */
#include "Scripts/UI/UIScreenTransition.h"

#include "engine/scene/SceneObject.h"

namespace UI {

void UIScreenTransition::ShowOutroAnimAndHide() {
  if (outroAnimation) {
    StartRoutine(PlayOutroAndHide());
  } else {
    Object().SetActive(false);
  }
}

engine::Routine UIScreenTransition::PlayOutroAndHide() {
  outroAnimation->Play();
  co_await engine::Seconds(outroAnimation->Duration());
  Object().SetActive(false);
}

}  // namespace UI
