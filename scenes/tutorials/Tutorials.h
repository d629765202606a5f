#pragma once

#include "engine/scene/SceneTree.h"

namespace scenes {

/// The templates under "Tutorial/". Their places are those of the boards in tools/levels/.
void RegisterTutorials(engine::SceneTree& tree);

}  // namespace scenes
