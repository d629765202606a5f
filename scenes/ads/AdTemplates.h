#pragma once

namespace engine {
class SceneObject;
class SceneTree;
}  // namespace engine

namespace scenes {

/// Registers the templates under "AD/".
void RegisterAdTemplates(engine::SceneTree& tree);

/// Adds the SDK's objects that live for the whole run. They come first in the first scene, so that all else finds them.
void AddSdkObjects(engine::SceneObject& scene);

}  // namespace scenes
