#pragma once

#include "Scripts/Gameplay/Character/Toilet/Toilet.h"
#include "Scripts/Gameplay/NewModeElement/Player/MonsterColor.h"
#include "Scripts/Signals/Signals.h"

namespace Gameplay::NewModeElement::Target {

/// A monster's home. It shows its arrow while a monster that it accepts is being drawn from.
class Door : public Character::Toilet::Toilet {
 public:
  Player::MonsterColor targetColor = Player::MonsterColor::all;
  /// May be empty.
  engine::Ref<engine::SceneObject> arrowObj;
  /// A monster's line ends here.
  bool IsTargeted = false;

  bool Accepts(Player::MonsterColor color) const {
    return targetColor == Player::MonsterColor::all || targetColor == color;
  }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void EnableArrowObj(const Signals::SendMonsterColorSignal* picked);
  void DisableArrowObj();
};

}  // namespace Gameplay::NewModeElement::Target
