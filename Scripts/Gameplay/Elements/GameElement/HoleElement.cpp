/*
 * Plays the dog's idle animation until a walker touches the hole, then turns the first child by
 * the walker's position and plays the attack with a bark.
 */
#include "Scripts/Gameplay/Elements/GameElement/HoleElement.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Utils/ReObjPositionAfterLose.h"

namespace GamePlay::Elements::GameElement {

using namespace Gameplay;

void HoleElement::OnStart() {
  if (animHelper) animHelper->ShowAnim(Anim::IdleAnimName, true);
}

void HoleElement::Execute(engine::SceneObject& obj) {
  // Comes before the check, so it also happens in a hole without a dog.
  Object().Child(0).SetRotation(Utils::ReObjPositionAfterLose::CaculateObjRotation(Position(), obj.Position()));
  if (!animHelper) return;
  animHelper->ShowAnim(Anim::AttackAnimName, true);
  PlayIfSoundOn(*dogBarkSound);
}

}  // namespace GamePlay::Elements::GameElement
