#pragma once

#include "engine/scene/SceneTree.h"

namespace scenes {

/// The cell, and every id of the maze table.
void RegisterMazeTemplates(engine::SceneTree& tree);

}  // namespace scenes
