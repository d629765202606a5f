/*
 * Changes the shape of the scene tree and works out where each object lies. A change of parent,
 * activity or doom ends in the tree's refresh, which passes the flags down and runs the steps that
 * follow. World places are not stored: a position is kept relative to an anchor point in the
 * parent's rectangle, and the rest is computed on each call by climbing the parents.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneTree.h"

namespace engine {

SceneObject::~SceneObject() = default;

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* added = components_.emplace_back(std::move(component)).get();
  added->object_ = this;
  added->serial_ = Tree().nextSerial_++;
  added->live_ = shown_ && !doomed_;
  // During a build `shown_` is still false, so this runs nothing and leaves the steps to the
  // refresh that ends the build.
  Tree().RunPendingSteps({&added, 1});
  return *added;
}

SceneObject& SceneObject::NewChild(std::string childName) {
  SceneObject& child = *children_.emplace_back(new SceneObject);
  child.name = std::move(childName);
  child.parent_ = this;
  child.doomed_ = doomed_;
  child.system_ = system_;
  return child;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec2 localPosition) {
  SceneObject& child = NewChild(std::move(childName));
  child.shown_ = shown_;
  return child.SetLocalPosition(localPosition);
}

SceneObject& SceneObject::AddChild(std::string childName, const Template& build, Vec2 localPosition) {
  // A `Placement` holds a world position, so the local one is set inside the build, before the
  // template, which may still change it.
  SceneObject& child = Tree().Build(
      std::move(childName), [&](SceneObject& object) { build(object.SetLocalPosition(localPosition)); }, {this});
  child.builtBy_ = build;
  return child;
}

SceneObject& SceneObject::Copy(SceneObject& parent) const {
  if (!builtBy_) throw std::logic_error(name + " was not built by a template, so it can't be copied");
  return parent.AddChild(name, builtBy_, position_);
}

SceneObject* SceneObject::Find(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (SceneObject* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) visit(*component);
  for (const auto& child : children_) child->ForEachComponent(visit);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  // Taken out of its slot first, as the erase would otherwise destroy this object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::SetParent(SceneObject& parent) {
  for (const SceneObject* above = &parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " can't be put inside itself");
  }
  auto self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  // The new parent's flags apply from here: an object that was doomed only through its old parent
  // is no longer doomed under a living one.
  Tree().Refresh(*this);
}

void SceneObject::KeepAcrossScenes() {
  survives_ = true;
  if (parent_ != &Tree().Root()) SetParent(Tree().Root());
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(active_, active) != active) Tree().Refresh(*this);
}

void SceneObject::Destroy() {
  if (std::exchange(doomedSelf_, true)) return;
  Tree().doomedObjects_.emplace_back(this);
  // This takes the subtree out of play but doesn't run `OnHide`, which waits for the end of the
  // frame.
  Tree().Refresh(*this);
}

Vec2 SceneObject::Position() const { return ToWorld().origin; }

void SceneObject::SetPosition(Vec2 world) {
  const Vec2 inParent = parent_ ? parent_->ToWorld().Inverse() * world : world;
  position_ = inParent - AnchorPoint();
}

SceneObject& SceneObject::SetLocalPosition(Vec2 local) {
  position_ = local;
  return *this;
}

SceneObject& SceneObject::SetRotation(Vec3 degrees) {
  rotation_ = degrees;
  UpdateAxes();
  return *this;
}

SceneObject& SceneObject::SetScale(Vec2 scale) {
  scale_ = scale;
  UpdateAxes();
  return *this;
}

void SceneObject::UpdateAxes() {
  const Affine flat = Affine::Of(Vec2(0), rotation_.z, scale_);
  // Turns about x and y only shorten: 60 degrees about y halves the x's, since its cosine is 0.5,
  // and 180 negates them.
  const Vec2 foreshortening(std::cos(rotation_.y * kRadiansPerDegree), std::cos(rotation_.x * kRadiansPerDegree));
  xAxis_ = flat.x * foreshortening;
  yAxis_ = flat.y * foreshortening;
}

Vec2 SceneObject::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  // Anchored at the top right (1, 1) of a parent 200 by 100 with its pivot in the middle, the
  // share is (0.5, 0.5) and the point (100, 50).
  const Vec2 share = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
  return share == Vec2(0) ? share : share * parent_->Size();
}

Affine SceneObject::ToParent() const { return {xAxis_, yAxis_, position_ + AnchorPoint()}; }

Affine SceneObject::ToWorld() const {
  // The root's own placement is left out: a top-level object's place in its parent is its place in
  // the world.
  return parent_ && parent_->parent_ ? parent_->ToWorld() * ToParent() : ToParent();
}

SceneObject& SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  return *this;
}

SceneObject& SceneObject::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  return *this;
}

SceneObject& SceneObject::SetSize(Vec2 beyondAnchors) {
  beyondAnchors_ = beyondAnchors;
  return *this;
}

Vec2 SceneObject::Size() const {
  if (!parent_ || anchorMin_ == anchorMax_) return beyondAnchors_;
  // Filled with a margin of 10 in a parent 200 wide, the width is -20 + 1 * 200 = 180.
  return beyondAnchors_ + (anchorMax_ - anchorMin_) * parent_->Size();
}

Rect SceneObject::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot_ * size, (1.f - pivot_) * size};
}

}  // namespace engine
