#include "scenes/Scenes.h"

namespace scenes {

void RegisterAll([[maybe_unused]] engine::SceneTree& tree) {}

}  // namespace scenes
