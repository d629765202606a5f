#pragma once

#include "engine/resources/Json.h"

namespace drive {

/// Adds to the answer of `look` what belongs to the game.
void DescribeGame(engine::Json& answer);

}  // namespace drive
