#pragma once

#include "Scripts/Gameplay/Elements/BoardElement.h"

namespace Gameplay::Elements::GameElement {

/// Only stands in the way.
class WallElement : public BoardElement {
 public:
  using BoardElement::BoardElement;
};

}  // namespace Gameplay::Elements::GameElement
