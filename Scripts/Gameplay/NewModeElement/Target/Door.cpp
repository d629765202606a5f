/*
 * Shows the door's arrow for the length of a matching pick-up. One signal brings the colour of the
 * monster picked up, another hides the arrow again, and both are observed from start to
 * destruction.
 */
#include "Scripts/Gameplay/NewModeElement/Target/Door.h"

#include "Scripts/Gameplay/BoardContext.h"

namespace Gameplay::NewModeElement::Target {

void Door::OnStart() {
  DisableArrowObj();
  Bus().AddObserver(Topic::TouchCharSignal, {this, &Door::EnableArrowObj});
  Bus().AddObserver(Topic::UnTouchCharSignal, {this, &Door::DisableArrowObj});
}

void Door::OnDestroy() {
  Bus().RemoveObserver(Topic::TouchCharSignal, {this, &Door::EnableArrowObj});
  Bus().RemoveObserver(Topic::UnTouchCharSignal, {this, &Door::DisableArrowObj});
}

void Door::EnableArrowObj(const Signals::SendMonsterColorSignal* picked) {
  // Also hides: a pick-up without a colour, or of one not accepted, turns the arrow off.
  if (arrowObj) arrowObj->SetActive(picked && Accepts(picked->MonsterColor));
}

void Door::DisableArrowObj() {
  if (arrowObj) arrowObj->SetActive(false);
}

}  // namespace Gameplay::NewModeElement::Target
