/*
 * Walks a monster along its drawn line and plays its part in the end of the level. `MoveToLine`
 * judges the door at once through the shared game state, while the arrival announces the outcome
 * on the bus. A loss goes out as `GameDoneSignal`, which each monster observes itself, so
 * `GameDoneAction` then halts them and picks their last animation.
 */
#include "Scripts/Gameplay/NewModeElement/Player/Monster.h"

#include "Scripts/Gameplay/BoardContext.h"

namespace Gameplay::NewModeElement::Player {

using namespace engine;

void Monster::OnStart() {
  Sounds().StopSFXByName(Sfx::FootStep);
  animHelper->ShowAnim(Anim::IdleAnimName, true);
  Bus().Notify(Topic::CountSpawnedPlayerSignal);
  Bus().AddObserver(Topic::GameDoneSignal, {this, &Monster::GameDoneAction});
}

void Monster::OnDestroy() {
  MovePath.Kill();
  // Asked first, since the audio manager may already be gone at shutdown.
  if (Managers::Audio::AudioManager::HasInstance()) Sounds().StopSFXByName(Sfx::FootStep);
  Bus().RemoveObserver(Topic::GameDoneSignal, {this, &Monster::GameDoneAction});
}

void Monster::MoveToLine(std::span<const Vec2> listPoint, Character::Toilet::Toilet* doorObj) {
  // Null when the target isn't a `Door`; then no colour is checked.
  currentDoor_ = dynamic_cast<Target::Door*>(doorObj);
  if (currentDoor_ && !currentDoor_->Accepts(monsterColor)) State().CurrentGameState = GameState::Lose;
  TakePoints(listPoint);
  const auto turn = [this](int waypoint) { TurnTowards(waypoint); };
  MovePath = TweenPath(Object(), {listPoint.begin(), listPoint.end()}, Tuning().TimeMoveToTarget, turn)
                 .SetEase(Ease::Linear)
                 .OnStart([this] { animHelper->ShowAnim(Anim::MoveAnimName, true); })
                 .OnComplete([this] { OnMoveToDoorComplete(); });
}

void Monster::OnMoveToDoorComplete() {
  // A board that was cleared in this very frame has nothing to tell the next level.
  if (!IsLive()) return;
  animHelper->ShowAnim(Anim::IdleAnimName, true);
  if (IsLost()) {
    Bus().Notify(Topic::GameDoneSignal, Signals::LoseByWhatSignal{.isLoseByParenGetWrongChild = true});
  } else {
    Bus().Notify(Topic::MonsterGetItemToDoorResultSignal, Signals::MonsterGetItemToDoorResultSignal{.IsSucceed = true});
  }
}

void Monster::GameDoneAction(const Signals::LoseByWhatSignal* wrongDoor) {
  Vibrate(kGameDoneVibration);
  Sounds().StopSFXByName(Sfx::FootStep);
  // Stops a monster that is still on its way.
  MovePath.Kill();
  animHelper->ShowAnim(IsLost() ? Anim::LoseAnimName : Anim::VictoryAnimName, true);
  // Without the signal's data the monster stays where it stopped.
  if (IsLost() && wrongDoor && currentDoor_) StandBesideDoor();
}

void Monster::StandBesideDoor() {
  const Vec2 door = currentDoor_->Position();
  // The side towards x = 0: a monster at x = -2 ends up 0.8 right of its door, one at x = 2 0.8
  // left.
  const float towardsMiddle = Position().x < 0 ? StandOnLoseOffset : -StandOnLoseOffset;
  Object().SetPosition(door + Vec2(towardsMiddle, 0));
  // `Position()` is read after the move, so the monster faces the door from its new place.
  Object().SetRotation(Facing(Position(), door));
}

}  // namespace Gameplay::NewModeElement::Player
