/*
 * Keeps the flags of the tree up to date and runs the components' steps from them. A refresh
 * passes the flags from parent to child, gathers the components whose state changed and runs their
 * `OnCreate`, `OnShow` or `OnHide`. The passes of a frame then work on flat lists of the created
 * components. Doomed objects and components wait in two lists until the end of the frame, so the
 * plain pointers in the other lists hold while steps run. A change of scene is carried out there
 * too.
 */
#include "engine/scene/SceneTree.h"

#include <algorithm>

namespace engine {

SceneTree::SceneTree() : root_(new SceneObject) {
  // A refresh takes this flag from the parent, and the root has none, so it is set by hand.
  root_->shown_ = true;
  systemLayer_ = &root_->AddChild("System");
  systemLayer_->system_ = true;
  systemLayer_->survives_ = true;
}

SceneTree::~SceneTree() = default;

void SceneTree::Register(std::string path, Template build) { templates_[std::move(path)] = std::move(build); }

Ref<SceneObject> SceneTree::Instantiate(std::string_view path, const Placement& placement) {
  const auto found = templates_.find(path);
  if (found == templates_.end()) {
    Log::Error("There is no template {}", path);
    return {};
  }
  // `ui/Menu` gives `Menu`. Without a slash `rfind` gives `npos`, which plus 1 is 0, so the whole
  // path is the name.
  SceneObject& object = Build(std::string(path.substr(path.rfind('/') + 1)), found->second, placement);
  object.builtBy_ = found->second;
  return object;
}

SceneObject& SceneTree::Build(std::string name, const Template& build, const Placement& placement) {
  SceneObject& object = (placement.parent ? placement.parent : root_.get())->NewChild(std::move(name));
  // Keeps the whole subtree hidden, so no step runs on a half-built object. After an exception it
  // stays set until the object is gone.
  object.building_ = true;
  try {
    build(object);
  } catch (...) {
    object.Destroy();
    throw;
  }
  // Applied after the template, to win over it, and before the refresh, so `OnCreate` finds the
  // object in place.
  if (placement.position) object.SetPosition(*placement.position);
  if (placement.rotation) object.SetRotation(*placement.rotation);
  object.building_ = false;
  Refresh(object);
  return object;
}

void SceneTree::Refresh(SceneObject& object) {
  // A step may refresh again, so each depth has a list of its own; the lists are kept for the next refresh.
  std::vector<Component*> changed;
  if (!spareLists_.empty()) {
    changed = std::move(spareLists_.back());
    spareLists_.pop_back();
  }
  Propagate(object, changed);
  // Steps run in the order in which the components were added, wherever they are in the tree.
  std::ranges::sort(changed, {}, &Component::serial_);
  RunPendingSteps(changed);
  changed.clear();
  spareLists_.push_back(std::move(changed));
}

void SceneTree::Propagate(SceneObject& object, std::vector<Component*>& changed) {
  const SceneObject& parent = *object.parent_;
  object.shown_ = parent.shown_ && object.active_ && !object.building_;
  object.doomed_ = parent.doomed_ || object.doomedSelf_;
  object.system_ = parent.system_ || &object == systemLayer_;
  for (const auto& component : object.components_) {
    component->live_ = object.shown_ && !object.doomed_ && !component->doomed_;
    // Being doomed doesn't stop them here: `IsRunning` holds them back until `Finish` stops them.
    if (!object.shown_) component->StopAllRoutines();
    if (component->live_ != component->shown_) changed.push_back(component.get());
  }
  for (const auto& child : object.children_) Propagate(*child, changed);
}

// A step may show or hide anything, so each one is decided afresh when its turn comes.
void SceneTree::RunPendingSteps(std::span<Component* const> components) {
  for (Component* component : components) {
    if (!component->live_ || component->created_) continue;
    // Set before the call, so a refresh from inside `OnCreate` doesn't run it again.
    component->created_ = true;
    created_.push_back(component);
    unstarted_.push_back(component);
    Log::Guarded(component->object_->name, [&] { component->OnCreate(); });
  }
  for (Component* component : components) {
    const bool show = component->live_ && component->created_ && !component->shown_;
    // Asks whether the object is hidden, not whether the component is live: one that is only
    // doomed gets its `OnHide` in `Finish`.
    const bool hide = !component->object_->shown_ && component->shown_;
    if (!show && !hide) continue;
    component->shown_ = show;
    runningIsStale_ = true;
    Log::Guarded(component->object_->name, [&] { show ? component->OnShow() : component->OnHide(); });
  }
}

void SceneTree::RunStarts() {
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component& component = *unstarted_[i];
    // One that is hidden or suspended stays in the list and is tried again in a later pass.
    if (!component.IsRunning()) continue;
    component.started_ = true;
    runningIsStale_ = true;
    Log::Guarded(component.object_->name, [&] { component.OnStart(); });
  }
  std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
}

void SceneTree::RunFrames() { RunOnShown(&Component::OnFrame, true); }

// What was shown in this very frame is laid out and posed too, before it is first drawn.
void SceneTree::RunAnimations() { RunOnShown(&Component::OnAnimate, false); }

void SceneTree::RunOnShown(void (Component::*step)(), bool onlyStarted) {
  if (std::exchange(runningIsStale_, false)) {
    running_.clear();
    std::ranges::copy_if(created_, std::back_inserter(running_), &Component::shown_);
  }
  const Application& app = App();
  // A step may create components, but `running_` doesn't change under this loop: it is rebuilt at
  // the next pass.
  for (Component* component : running_) {
    if (!component->live_ || (onlyStarted && !component->started_)) continue;
    if (app.IsSuspended() && !component->object_->system_) continue;
    Log::Guarded(component->object_->name, [&] { (component->*step)(); });
  }
}

void SceneTree::AnnouncePause(bool paused) {
  Announce([&](Component& component) { component.OnPause(paused); });
}

void SceneTree::AnnounceFocus(bool focused) {
  Announce([&](Component& component) { component.OnFocus(focused); });
}

void SceneTree::AnnounceQuit() {
  Announce([](Component& component) { component.OnQuit(); });
}

void SceneTree::Announce(const std::function<void(Component&)>& step) {
  for (std::size_t i = 0, count = created_.size(); i < count; ++i) {
    Component& component = *created_[i];
    if (component.live_) Log::Guarded(component.object_->name, [&] { step(component); });
  }
}

void SceneTree::EndFrame() {
  DestroyDoomed();
  if (!nextScene_ || App().IsSuspended()) return;
  // Taken out first, so a `LoadScene` called while the new scene is built counts for a later
  // frame.
  const std::string scene = *std::exchange(nextScene_, std::nullopt);
  for (const auto& object : root_->children_) {
    if (!object->survives_) object->Destroy();
  }
  DestroyDoomed();
  Log::Guarded(scene, [&] { Instantiate(scene); });
}

// Nothing is freed until every last step has run, so those steps can still use each other's objects.
void SceneTree::DestroyDoomed() {
  if (doomedObjects_.empty() && doomedComponents_.empty()) return;
  // Both lists can grow while last steps run, so their sizes are read again each round.
  for (std::size_t objects = 0, components = 0;
       objects < doomedObjects_.size() || components < doomedComponents_.size();) {
    if (objects < doomedObjects_.size()) {
      Finish(*doomedObjects_[objects++]);
    } else {
      Finish(*doomedComponents_[components++]);
    }
  }

  const auto isGone = [](const Component* component) { return component->destroyed_ || component->object_->doomed_; };
  std::erase_if(created_, isGone);
  std::erase_if(unstarted_, isGone);
  runningIsStale_ = true;
  for (const auto& component : std::exchange(doomedComponents_, {})) {
    std::erase_if(component->object_->components_, [gone = component.Get()](auto& own) { return own.get() == gone; });
  }
  for (const auto& object : std::exchange(doomedObjects_, {})) {
    // The reference is empty when an ancestor, freed earlier in this loop, took the object with
    // it. The result of `Detach` is dropped, which frees the subtree.
    if (object) object->Detach();
  }
}

void SceneTree::Finish(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) Finish(*object.components_[i]);
  // A copy, because an `OnDestroy` may move a child elsewhere. One that has left for a living
  // parent is no longer doomed and is passed over.
  std::vector<SceneObject*> children;
  for (const auto& child : object.children_) children.push_back(child.get());
  for (SceneObject* child : children) {
    if (child->doomed_) Finish(*child);
  }
}

void SceneTree::Finish(Component& component) {
  // A component can be doomed both by itself and through its object; its last steps still run
  // once.
  if (std::exchange(component.destroyed_, true)) return;
  component.StopAllRoutines();
  if (std::exchange(component.shown_, false)) Log::Guarded(component.object_->name, [&] { component.OnHide(); });
  if (component.created_) Log::Guarded(component.object_->name, [&] { component.OnDestroy(); });
}

// Whatever a last step still makes is born doomed, and so never runs a step of its own.
void SceneTree::Clear() {
  root_->doomed_ = true;
  for (const auto& object : root_->children_) {
    if (object.get() != systemLayer_) object->Destroy();
  }
  for (const auto& object : systemLayer_->children_) object->Destroy();
  systemLayer_->doomed_ = true;
  DestroyDoomed();
}

}  // namespace engine
