#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace platform {

/// A window of the device over the whole game, which is suspended and gets no touch until the window closes.
class SystemWindow : public engine::Component {
 public:
  static constexpr engine::Color kInk = engine::Color::Hex(0x232a3b);
  static constexpr engine::Color kMutedInk = engine::Color::Hex(0x667089);

  /// `build` fills the window's canvas, which is called `name`.
  static SystemWindow& Open(std::string name, engine::Color backdrop, const engine::Template& build);
  /// Closes the window that holds `object`. False if it was closing already.
  static bool CloseAround(engine::SceneObject& object);

  /// The plain look that all these windows share.
  static engine::SceneObject& AddCard(engine::SceneObject& parent, std::string name, engine::Vec2 size,
                                      engine::Color color = {});
  static engine::SceneObject& AddLabel(engine::SceneObject& parent, std::string name, std::string text,
                                       engine::Vec2 size, float typeSize, engine::Color color);
  static engine::SceneObject& AddButton(engine::SceneObject& parent, std::string name, std::string caption,
                                        engine::Vec2 size, std::function<void()> onClick);

 protected:
  void OnCreate() override;
  void OnDestroy() override { Uncover(); }

 private:
  bool Uncover();

  bool covering_ = false;
};

struct DialogButton {
  std::string name;
  std::string caption;
  std::function<void()> onChosen;
};

/// Opens a window with a title, a message and buttons, any of which closes it.
void ShowDialog(std::string name, std::string title, std::string message, std::vector<DialogButton> buttons);

}  // namespace platform
