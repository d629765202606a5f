#pragma once

#include "engine/scene/SceneTree.h"

namespace scenes {

/// The second and last scene of a run, and the templates of the boards that are built in it.
void RegisterGameScene(engine::SceneTree& tree);

}  // namespace scenes
