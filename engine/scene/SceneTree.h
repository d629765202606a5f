#pragma once

#include <map>
#include <optional>

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Where a template's object goes. What is left out stays as the template sets it.
struct Placement {
  /// A top-level object of the current scene when null.
  SceneObject* parent = nullptr;
  std::optional<Vec2> position;
  std::optional<Vec3> rotation;
};

/// Owns every object, knows the templates by resource path, and runs the components' steps.
class SceneTree {
 public:
  SceneTree();
  ~SceneTree();

  SceneObject& Root() { return *root_; }
  /// The parent of what stands in for the device's own windows. It goes on while the application is suspended.
  SceneObject& SystemLayer() { return *systemLayer_; }

  void Register(std::string path, Template build);
  bool HasTemplate(std::string_view path) const { return templates_.contains(path); }
  /// Builds the template of that path as an object named by the path's last piece. An unknown path is logged and gives
  /// nothing.
  Ref<SceneObject> Instantiate(std::string_view path, const Placement& placement = {});
  SceneObject& Build(std::string name, const Template& build, const Placement& placement = {});
  /// A scene is a template. At the end of the frame it replaces every top-level object that is not kept across scenes.
  void LoadScene(std::string name) { nextScene_ = std::move(name); }

  /// The oldest live `T`, or null.
  template <class T>
  T* FindLive() const {
    for (Component* component : created_) {
      if (auto* found = component->IsLive() ? dynamic_cast<T*>(component) : nullptr) return found;
    }
    return nullptr;
  }

 private:
  friend class Application;
  friend class Component;
  friend class SceneObject;

  void Refresh(SceneObject& object);
  void Propagate(SceneObject& object, std::vector<Component*>& changed);
  void RunPendingSteps(std::span<Component* const> components);
  void RunStarts();
  void RunFrames();
  void RunAnimations();
  void RunOnShown(void (Component::*step)(), bool onlyStarted);
  void AnnouncePause(bool paused);
  void AnnounceFocus(bool focused);
  void AnnounceQuit();
  void Announce(const std::function<void(Component&)>& step);
  void EndFrame();
  void DestroyDoomed();
  void Finish(SceneObject& object);
  void Finish(Component& component);
  void Clear();

  std::unique_ptr<SceneObject> root_;
  SceneObject* systemLayer_ = nullptr;
  std::map<std::string, Template, std::less<>> templates_;
  std::vector<Component*> created_;
  std::vector<Component*> unstarted_;
  /// Emptied lists of the components that a refresh changes, for the next refreshes.
  std::vector<std::vector<Component*>> spareLists_;
  std::vector<Component*> running_;
  bool runningIsStale_ = false;
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::optional<std::string> nextScene_;
  std::uint64_t nextSerial_ = 0;
};

inline SceneTree& Tree() { return App().Tree(); }

}  // namespace engine
