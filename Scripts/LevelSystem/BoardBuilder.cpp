/*
 * Records what is spawned for a level so that clearing can destroy it. A mode supplies
 * `BuildLevel`, and `Generate` runs it guarded.
 */
#include "Scripts/LevelSystem/BoardBuilder.h"

#include "engine/core/Log.h"

namespace LevelSystem {

using namespace engine;

void BoardBuilder::Generate() {
  Log::Guarded("building the level", [this] { BuildLevel(); });
}

void BoardBuilder::Regenerate() {
  ClearLevel();
  Generate();
}

void BoardBuilder::ClearLevel() {
  // The list is emptied before the first `Destroy`, so it never holds half-cleared contents.
  for (const auto& object : std::exchange(levelGameObjects_, {})) {
    if (object) object->Destroy();
  }
}

SceneObject* BoardBuilder::Spawn(const std::string& path, const Placement& placement) {
  const Ref<SceneObject> object = Tree().Instantiate(path, placement);
  if (object) levelGameObjects_.push_back(object);
  return object.Get();
}

void BoardBuilder::AddTutorial(const std::string& path) {
  // Asked first, because `Spawn` would log a missing template.
  if (Tree().HasTemplate(path)) Spawn(path);
}

}  // namespace LevelSystem
