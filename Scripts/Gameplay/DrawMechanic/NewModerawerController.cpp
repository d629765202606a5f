/*
 * Finishes a stroke in the parking yard by pairing a monster with a free door. The monster doesn't
 * set off here: its line waits for `AllMonsterTargetedDoorSignal`.
 */
#include "Scripts/Gameplay/DrawMechanic/NewModerawerController.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Gameplay/DrawMechanic/DrawLine.h"
#include "Scripts/Gameplay/NewModeElement/Player/Monster.h"
#include "engine/physics/Physics.h"

namespace Gameplay::DrawMechanic {

using namespace engine;
using Character::Player::Player;
using NewModeElement::Player::Monster;
using NewModeElement::Target::Door;

Door* NewModerawerController::GetNearlyTarget(Vec2 point) const {
  const Collider* hit = App().World().Probe(point);
  Door* door = hit ? hit->Object().Get<Door>() : nullptr;
  return door && !door->IsTargeted ? door : nullptr;
}

void NewModerawerController::AnnouncePickUp(Player& monster) {
  // The character must be a `Monster`, as the cast to a reference throws for anything else.
  Bus().Notify(Topic::TouchCharSignal, Signals::SendMonsterColorSignal{dynamic_cast<Monster&>(monster).monsterColor});
}

void NewModerawerController::FinishLine(Player& monster, DrawLine& line) {
  Door* door = GetNearlyTarget(line.LastPoint());
  // The monster isn't marked as targeting, so it can be picked up for another try.
  if (!door) return line.Refresh();
  line.SetPlayer(monster);
  line.SetTarget(*door);
  line.AddPoint(door->Position());
  Bus().Notify(Topic::MonsterTargetDoorSignal);
  // From here on this monster can't be picked up, nor this door chosen by another line.
  monster.IsTargeting = true;
  door->IsTargeted = true;
}

}  // namespace Gameplay::DrawMechanic
