/*
 * Puts windows over the game and keeps it suspended while they are up. `Open` builds a canvas with
 * a touch-blocking backdrop in the system layer, and `OnCreate` suspends the application.
 * `CloseAround`, or destruction by another way, resumes it through `Uncover`. `ShowDialog` makes a
 * complete dialog from the same card, label and button helpers that other windows can use.
 */
#include "platform/standin/SystemWindow.h"

#include "engine/scene/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/standin/Later.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kAboveEverything = 32000;
constexpr Vec2 kCardCorner{48, 48};
constexpr Color kButtonBlue = Color::Hex(0x3d6fe0);

void BuildDialog(SceneObject& window, const std::string& title, const std::string& message,
                 const std::vector<DialogButton>& buttons) {
  constexpr float kHeadHeight = 560;
  constexpr float kRowHeight = 176;
  // The card grows by a row per button. Two buttons give 560 + 352 + 32 = 944, so `top` is 472 and
  // the buttons sit at -176 and -352.
  const float height = kHeadHeight + kRowHeight * static_cast<float>(buttons.size()) + 32;
  SceneObject& card = SystemWindow::AddCard(window, "Card", {900, height});
  const float top = height / 2;
  SystemWindow::AddLabel(card, "title", title, {780, 100}, 72, SystemWindow::kInk).SetLocalPosition({0, top - 110});
  SystemWindow::AddLabel(card, "message", message, {780, 340}, 46, SystemWindow::kMutedInk)
      .SetLocalPosition({0, top - 350});

  float y = top - kHeadHeight - kRowHeight / 2;
  for (const DialogButton& button : buttons) {
    const auto choose = [window = Ref(window), onChosen = button.onChosen] {
      // Only the press that closes the window counts, so a second one can't choose again. The game
      // has been resumed by the time `onChosen` runs.
      if (SystemWindow::CloseAround(*window) && onChosen) onChosen();
    };
    SystemWindow::AddButton(card, button.name, button.caption, {760, 144}, choose).SetLocalPosition({0, y});
    y -= kRowHeight;
  }
}

}  // namespace

SystemWindow& SystemWindow::Open(std::string name, Color backdrop, const Template& build) {
  const auto buildWindow = [backdrop, build](SceneObject& window) {
    Canvas::AddTo(window, kAboveEverything, Canvas::RenderMode::ScreenSpaceOverlay);
    window.Add<SystemWindow>();
    window.AddChild("Backdrop").Fill().Add<ColorRect>(backdrop).blocksTouches = true;
    build(window);
  };
  return *Tree().SystemLayer().AddChild(std::move(name), buildWindow).Get<SystemWindow>();
}

bool SystemWindow::CloseAround(SceneObject& object) {
  // `object` must be the window or lie inside it, as the result is used without a check.
  SystemWindow& window = *object.GetInParents<SystemWindow>();
  window.Object().Destroy();
  // Counts on `Destroy` leaving `OnDestroy` for later: if that ran inside the call, `covering_`
  // would already be false and a first close would report false.
  return window.Uncover();
}

SceneObject& SystemWindow::AddCard(SceneObject& parent, std::string name, Vec2 size, Color color) {
  SceneObject& card = parent.AddChild(std::move(name)).SetSize(size);
  card.Add<Image>("AD/card", kCardCorner).color = color;
  return card;
}

SceneObject& SystemWindow::AddLabel(SceneObject& parent, std::string name, std::string text, Vec2 size, float typeSize,
                                    Color color) {
  SceneObject& label = parent.AddChild(std::move(name)).SetSize(size);
  label.Add<Text>(std::move(text), TextStyle{.size = typeSize, .color = color, .wrap = true});
  return label;
}

SceneObject& SystemWindow::AddButton(SceneObject& parent, std::string name, std::string caption, Vec2 size,
                                     std::function<void()> onClick) {
  // `name` is copied, not moved, because the label's name is made from it next.
  SceneObject& button = AddCard(parent, name, size, kButtonBlue);
  if (!caption.empty()) AddLabel(button, name + "Txt", std::move(caption), size - Vec2(48, 32), 56, Color{});
  auto& widget = button.Add<Button>();
  widget.onClick.Add(std::move(onClick));
  widget.onStateChanged.Add(
      [button = Ref(button)](Button::State state) { button->SetScale(state == Button::State::Pressed ? 0.96f : 1); });
  return button;
}

void SystemWindow::OnCreate() {
  covering_ = true;
  App().Suspend();
}

bool SystemWindow::Uncover() {
  // Both `CloseAround` and `OnDestroy` come here, and the flag lets only the first of them resume,
  // so that each `Suspend` is matched by one `Resume`.
  if (!std::exchange(covering_, false)) return false;
  App().Resume();
  return true;
}

void ShowDialog(std::string name, std::string title, std::string message, std::vector<DialogButton> buttons) {
  // Everything is captured by copy, since the window opens after this call has returned.
  WhenUncovered([=] {
    SystemWindow::Open(name, SystemWindow::kInk.WithAlpha(0.75f),
                       [=](SceneObject& window) { BuildDialog(window, title, message, buttons); });
  });
}

}  // namespace platform
