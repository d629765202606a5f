#pragma once

#include "engine/scene/SceneTree.h"

namespace scenes {

/// The first scene of a run. It holds the objects that live on into the game scene.
void RegisterLoadingScene(engine::SceneTree& tree);

}  // namespace scenes
