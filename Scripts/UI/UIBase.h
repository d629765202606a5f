#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace UI {

/// The base of every screen and popup. It gives each button inside it the click sound.
class UIBase : public engine::Component {
 public:
  void BindSFXToButton();
  static void PlayBtnClickedSound();

 protected:
  /// An override calls this first.
  void OnCreate() override { BindSFXToButton(); }

  /// Makes a click on `button`, which lives no longer than this component, call one of this component's methods.
  template <class Screen>
  void OnClick(const engine::Ref<engine::Button>& button, void (Screen::*handler)()) {
    button->onClick.Add([screen = engine::Ref(static_cast<Screen&>(*this)), handler] { (*screen.*handler)(); });
  }
};

}  // namespace UI
