#include "Scripts/Gameplay/DrawMechanic/StrokeController.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Gameplay/DrawMechanic/DrawLine.h"
#include "engine/physics/Physics.h"

namespace Gameplay::DrawMechanic {

using namespace engine;
using Character::Player::Player;

void StrokeController::OnTouchScreen(const Utils::TouchScreenModel* obj) {
  if (!obj) return;
  switch (obj->Phase) {
    case TouchPhase::Began:
      return StartDraw(obj->TouchPosition);
    case TouchPhase::Moved:
      return OnDraw(obj->TouchPosition);
    case TouchPhase::Stationary:
      return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      return OnEndDraw();
  }
  throw std::out_of_range("unknown touch phase");
}

Player* StrokeController::GetNearlyPlayer(Vec2 point) const {
  // Once the level is decided, the hidden walker must not be led on to another outcome.
  if (State().CurrentGameState != GameState::OnPlay) return nullptr;
  const Collider* hit = App().World().Probe(point, drawableCharacterLayer);
  Player* character = hit ? hit->Object().Get<Player>() : nullptr;
  return character && !character->IsTargeting ? character : nullptr;
}

void StrokeController::StartDraw(Vec2 point) {
  currentPlayer_ = GetNearlyPlayer(point);
  currentLine_ = currentPlayer_ ? currentPlayer_->movingLine : nullptr;
  if (!currentLine_) return;
  Sounds().LoopSFXByName(Sfx::Draw);
  AnnouncePickUp(*currentPlayer_);
  currentLine_->Refresh();
  currentLine_->AddPoint(currentPlayer_->Position());
  currentLine_->AddPoint(point);
}

void StrokeController::OnDraw(Vec2 point) {
  if (IsDrawing() && currentLine_->AddPoint(point)) Sounds().LoopSFXByName(Sfx::Draw);
}

void StrokeController::OnEndDraw() {
  Bus().Notify(Topic::UnTouchCharSignal);
  Sounds().StopSFXByName(Sfx::Draw);
  if (IsDrawing()) FinishLine(*currentPlayer_, *currentLine_);
  currentPlayer_ = nullptr;
  currentLine_ = nullptr;
}

// A line that was erased under the finger is over: being empty, it would begin anew anywhere, even beyond a wall.
bool StrokeController::IsDrawing() const { return currentLine_ && currentLine_->IsLive() && !currentLine_->IsEmpty(); }

}  // namespace Gameplay::DrawMechanic
