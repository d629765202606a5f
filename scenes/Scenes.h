#pragma once

#include "engine/scene/SceneTree.h"

namespace scenes {

/// Makes both scenes and every template known by its resource path.
void RegisterAll(engine::SceneTree& tree);

}  // namespace scenes
