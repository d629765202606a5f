#pragma once

#include "engine/scene/SceneObject.h"

namespace scenes {

/// The screen manager with every screen and popup under it, all hidden.
void BuildUIManager(engine::SceneObject& root);

}  // namespace scenes
