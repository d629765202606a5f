/*
 * Ends the level when the areas of two monsters touch. An area is a child of its monster, so it
 * moves its own parent, measuring from the parent of the area it met.
 */
#include "Scripts/Gameplay/NewModeElement/Player/MonsterInteractionArea.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Utils/ReObjPositionAfterLose.h"
#include "engine/physics/Collider.h"

namespace Gameplay::NewModeElement::Player {

void MonsterInteractionArea::OnTriggerEnter(engine::Collider& other) {
  // Colliders whose object has no such area don't count as a crash.
  if (!other.Object().Get<MonsterInteractionArea>()) return;
  Sounds().PlaySFXByName(Sfx::Crash);
  smokeFx->Play();
  engine::SceneObject& monster = *Object().Parent();
  const engine::Vec2 otherMonster = other.Object().Parent()->Position();
  monster.SetPosition(
      Utils::ReObjPositionAfterLose::CaculateObjPosition(otherMonster, monster.Position(), StandOnLoseOffset));
  EndLevel(GameState::Lose);
}

}  // namespace Gameplay::NewModeElement::Player
