#pragma once

#include "Scripts/Gameplay/Character/Player/Player.h"
#include "Scripts/Gameplay/NewModeElement/Target/Door.h"
#include "Scripts/Signals/Signals.h"

namespace Gameplay::NewModeElement::Player {

/// A walker of the parking yard, drawn facing left. It takes the same time for any line, so all arrive together.
class Monster : public Character::Player::Player {
 public:
  /// How far beside its door it stands when a wrong door has lost the level.
  static constexpr float StandOnLoseOffset = 0.8f;

  MonsterColor monsterColor = MonsterColor::blue;

  /// A door of another colour loses the level at once, though that is announced only on arrival.
  void MoveToLine(std::span<const engine::Vec2> listPoint, Character::Toilet::Toilet* doorObj) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  engine::Vec3 Facing(engine::Vec2 from, engine::Vec2 to) const override { return Player::Facing(to, from); }

 private:
  void OnMoveToDoorComplete();
  void GameDoneAction(const Signals::LoseByWhatSignal* wrongDoor);
  void StandBesideDoor();

  engine::Ref<Target::Door> currentDoor_;
};

}  // namespace Gameplay::NewModeElement::Player
