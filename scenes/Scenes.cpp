#include "scenes/Scenes.h"

#include "scenes/ads/AdTemplates.h"

namespace scenes {

void RegisterAll(engine::SceneTree& tree) { RegisterAdTemplates(tree); }

}  // namespace scenes
