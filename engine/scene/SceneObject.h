#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Builds an object: adds its children and components and sets their fields. No step runs until it has returned.
using Template = std::function<void(SceneObject&)>;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// A node of the scene tree: a named place that owns components and children. Its y axis points up. On the board its
/// lengths are board units; under a `Canvas` they are canvas units, and its rectangle lays it out.
class SceneObject : public Tracked {
 public:
  ~SceneObject() override;

  std::string name;
  std::string tag;
  int layer = 0;
  /// Multiplies the colour and the opacity of everything drawn in this subtree.
  Color tint;

  /// On an object that is shown, the component's `OnCreate` and `OnShow` run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component that is a `T`, which may be an interface; or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The nearest `T`, from this object upwards; or null.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// Every `T` of this subtree in tree order, hidden ones included.
  template <class T>
  std::vector<T*> AllInChildren() const {
    std::vector<T*> all;
    ForEachComponent([&](Component& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  /// The first of `AllInChildren`, or null.
  template <class T>
  T* GetInChildren() const {
    const auto all = AllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  SceneObject& AddChild(std::string childName, Vec2 localPosition = Vec2(0));
  SceneObject& AddChild(std::string childName, const Template& build, Vec2 localPosition = Vec2(0));
  /// A new child of `parent`, built by the template that built this object.
  SceneObject& Copy(SceneObject& parent) const;
  /// The tree's root is the parent of top-level objects, and has none itself.
  SceneObject* Parent() const { return parent_; }
  std::span<const std::unique_ptr<SceneObject>> Children() const { return children_; }
  SceneObject& Child(std::size_t index) const { return *children_.at(index); }
  /// The first descendant of that name in tree order, or null.
  SceneObject* Find(std::string_view descendantName) const;
  /// Moves to the end of `parent`'s children, keeping the local values. Done in a parent's `OnDestroy`, it saves this
  /// object from that destruction.
  void SetParent(SceneObject& parent);
  /// Makes this a top-level object that scene loads leave alone.
  void KeepAcrossScenes();

  /// Shows or hides the subtree; its steps run inside the call.
  void SetActive(bool active);
  bool ActiveSelf() const { return active_; }
  /// This object and all its parents are active.
  bool IsShown() const { return shown_; }
  /// Destroys the subtree at the end of the frame. Until then it takes no part in frames, contacts or searches.
  void Destroy();
  bool IsDoomed() const { return doomed_; }
  bool IsSystem() const { return system_; }

  Vec2 Position() const;
  void SetPosition(Vec2 world);
  /// Of the pivot, from the anchors: for a widget, its anchored position.
  Vec2 LocalPosition() const { return position_; }
  SceneObject& SetLocalPosition(Vec2 local);
  /// Local, in degrees about each axis. z turns anticlockwise; 180 about y mirrors.
  Vec3 Rotation() const { return rotation_; }
  SceneObject& SetRotation(Vec3 degrees);
  SceneObject& SetAngle(float degrees) { return SetRotation({0, 0, degrees}); }
  Vec2 Scale() const { return scale_; }
  SceneObject& SetScale(Vec2 scale);
  SceneObject& SetScale(float scale) { return SetScale(Vec2(scale)); }
  Affine ToParent() const;
  Affine ToWorld() const;

  /// The corners that the rectangle hangs on, as fractions of the parent's from its bottom-left. The middle by default.
  SceneObject& SetAnchors(Vec2 min, Vec2 max);
  SceneObject& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  /// The point of the rectangle, as fractions of it, that is the object's origin. The middle by default.
  SceneObject& SetPivot(Vec2 pivot);
  /// How much larger than the space between the anchors the rectangle is: with one anchor, its size.
  SceneObject& SetSize(Vec2 beyondAnchors);
  /// Covers the parent's rectangle, less a margin on every side.
  SceneObject& Fill(Vec2 margin = Vec2(0)) { return SetAnchors(Vec2(0), Vec2(1)).SetSize(-2.f * margin); }
  Vec2 Size() const;
  Rect LocalRect() const;

 private:
  friend class Component;
  friend class SceneTree;
  SceneObject() = default;

  Component& Attach(std::unique_ptr<Component> component);
  SceneObject& NewChild(std::string childName);
  std::unique_ptr<SceneObject> Detach();
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  void UpdateAxes();
  Vec2 AnchorPoint() const;

  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  Template builtBy_;
  Vec2 position_{0};
  Vec3 rotation_{0};
  Vec2 scale_{1};
  Vec2 xAxis_{1, 0};
  Vec2 yAxis_{0, 1};
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 beyondAnchors_{0};
  bool active_ = true;
  bool building_ = false;
  bool shown_ = false;
  bool doomedSelf_ = false;
  bool doomed_ = false;
  bool system_ = false;
  bool survives_ = false;
};

}  // namespace engine
