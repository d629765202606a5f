#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shows part of a taller child, moved by drag or wheel and gliding on afterwards. The content may be put anywhere by
/// setting its local position; it springs back if that leaves part of the view empty.
class ScrollView : public Widget {
 public:
  explicit ScrollView(SceneObject& content);

  /// Whether the player can scroll.
  bool vertical = true;

  SceneObject& Content() const { return *content_; }

 protected:
  void OnAnimate() override;
  void OnHide() override;

 private:
  friend class UiEvents;
  void Hold();
  void Drag(float distance);
  void Release() { held_ = false; }
  void Wheel(float notches);
  void Shift(float distance) const;
  /// How far the content must move to fill the view.
  float Overrun() const;

  Ref<SceneObject> content_;
  float velocity_ = 0;
  bool held_ = false;
};

}  // namespace engine
