#pragma once

#include "engine/scene/SceneTree.h"

namespace scenes {

/// Every id of the parking table.
void RegisterParkingTemplates(engine::SceneTree& tree);
/// The checkered ground of every parking level. No line gets over its rim, so none gets round a wall that reaches it.
void BuildYard(engine::SceneObject& yard);

}  // namespace scenes
