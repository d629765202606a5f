#pragma once

namespace engine {
class SceneObject;
class SceneTree;
}  // namespace engine

namespace scenes {

/// Registers the templates under "AD/".
void RegisterAdTemplates(engine::SceneTree& tree);

/// Adds the SDK's objects that live for the whole run. In the first scene they go before all that uses them.
void AddSdkObjects(engine::SceneObject& scene);

}  // namespace scenes
