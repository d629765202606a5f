/*
 * Passes one tree through the four groups of registrations, which fill it with the scenes and
 * templates.
 */
#include "scenes/Scenes.h"

#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/ads/AdTemplates.h"
#include "scenes/tutorials/Tutorials.h"

namespace scenes {

void RegisterAll(engine::SceneTree& tree) {
  RegisterLoadingScene(tree);
  RegisterGameScene(tree);
  RegisterTutorials(tree);
  RegisterAdTemplates(tree);
}

}  // namespace scenes
