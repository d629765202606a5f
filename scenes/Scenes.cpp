#include "scenes/Scenes.h"

#include "scenes/LoadingScene.h"
#include "scenes/ads/AdTemplates.h"

namespace scenes {

void RegisterAll(engine::SceneTree& tree) {
  RegisterLoadingScene(tree);
  RegisterAdTemplates(tree);
}

}  // namespace scenes
