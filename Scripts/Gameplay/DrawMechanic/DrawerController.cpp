/*
 * Finishes a stroke in the maze: it looks for a home under the line's last point, makes it the
 * target if there is one, and starts the walk.
 */
#include "Scripts/Gameplay/DrawMechanic/DrawerController.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Gameplay/Character/Toilet/Toilet.h"
#include "Scripts/Gameplay/DrawMechanic/DrawLine.h"
#include "engine/physics/Physics.h"

namespace Gameplay::DrawMechanic {

using namespace engine;
using Character::Player::Player;
using Character::Toilet::Toilet;

Toilet* DrawerController::GetNearlyTarget(Vec2 point) const {
  const Collider* hit = App().World().Probe(point, toiletLayer);
  return hit ? hit->Object().Get<Toilet>() : nullptr;
}

void DrawerController::AnnouncePickUp(Player&) { Bus().Notify(Topic::TouchCharSignal); }

void DrawerController::FinishLine(Player& walker, DrawLine& line) {
  line.SetPlayer(walker);
  walker.IsTargeting = true;
  Toilet* home = GetNearlyTarget(line.LastPoint());
  // With no target set, this walk ends without a win.
  if (!home) return line.SetPlayerMove();
  line.SetTarget(*home);
  // Leads the line on to the home's own position. If the point is refused, the walk ends at the
  // last drawn one and still wins, as the target is set.
  line.AddPoint(home->Position());
  line.SetPlayerMove();
  Bus().Notify(Topic::CloseTutorial2Signal);
}

}  // namespace Gameplay::DrawMechanic
