#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"
#include "Scripts/Utils/AnimHelper.h"
#include "engine/physics/Collider.h"

namespace GamePlay::Elements::GameElement {

/// Thorns that are up and down by turns, beginning up. They are harmless while down.
class ThornElement : public Gameplay::Elements::BoardElement {
 public:
  using BoardElement::BoardElement;

  engine::Ref<Utils::AnimHelper> animHelper;
  engine::Ref<engine::Collider> col;

  void ChangeStateThorn();

 protected:
  void OnFrame() override;

 private:
  /// A float would add the frames up to just short of a turn.
  double timer_ = 0;
  bool isActive_ = true;
};

}  // namespace GamePlay::Elements::GameElement
