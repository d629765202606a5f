#pragma once

namespace Gameplay::NewModeElement::Player {

/// `all` is for a door that takes every monster.
enum class MonsterColor { blue = 0, red = 1, purple = 2, orange = 3, green = 4, all = 5 };

}  // namespace Gameplay::NewModeElement::Player
