#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
class ParticleSystem;
}
namespace UI::NewMode {
class NewModeButton;
}
namespace UI::SpecialExecute {
class ElementScale;
class ElementShake;
}  // namespace UI::SpecialExecute
namespace Utils {
class CountDownTimer;
}

/// The pieces that every screen and popup is laid out from. Lengths are canvas units, with y pointing up. `name` is the
/// name of the new object; for a button or a text, give the name of the field that holds it.
namespace scenes::kit {

inline constexpr engine::Color kWhite{};
inline constexpr engine::Color kCocoa = engine::Color::Hex(0x4a2c2a);
inline constexpr engine::Color kCream = engine::Color::Hex(0xfff4dc);
inline constexpr engine::Color kGrass = engine::Color::Hex(0x8fd16a);
inline constexpr engine::Color kSky = engine::Color::Hex(0x8fd8f5);
inline constexpr engine::Color kCoral = engine::Color::Hex(0xff7a6b);
inline constexpr engine::Color kSun = engine::Color::Hex(0xffc93c);
inline constexpr engine::Color kPlum = engine::Color::Hex(0x7a5cc6);

/// The banner advert covers this much of the bottom, on the widest screen.
inline constexpr float kBannerHeight = 180;
/// From the top of the screen to the middle of the top row, and from a side to the middle of its outermost button.
inline constexpr float kTopRow = 120;
inline constexpr float kSideColumn = 110;
inline constexpr engine::Vec2 kIconButtonSize{150, 156};

/// Where the middle of an object lies: at `offset` from a point of its parent's rectangle.
struct Spot {
  engine::Vec2 anchor{0.5f};
  engine::Vec2 offset{0};
};
inline Spot Middle(float x = 0, float y = 0) { return {{0.5f, 0.5f}, {x, y}}; }
inline Spot Top(float x, float down) { return {{0.5f, 1}, {x, -down}}; }
inline Spot Bottom(float x, float up) { return {{0.5f, 0}, {x, up}}; }
inline Spot Left(float in, float y = 0) { return {{0, 0.5f}, {in, y}}; }
inline Spot Right(float in, float y = 0) { return {{1, 0.5f}, {-in, y}}; }
inline Spot TopLeft(float in = kSideColumn, float down = kTopRow) { return {{0, 1}, {in, -down}}; }
inline Spot TopRight(float in = kSideColumn, float down = kTopRow) { return {{1, 1}, {-in, -down}}; }

/// Bright letters with a cocoa outline, for buttons and for anything that stands on a picture.
engine::TextStyle Outlined(float size, engine::Color color = kWhite);
/// Cocoa letters, for cream panels and pills.
engine::TextStyle Plain(float size);
/// `Plain`, broken into lines.
engine::TextStyle Paragraph(float size);

/// An empty rectangle.
engine::SceneObject& AddBox(engine::SceneObject& parent, std::string name, Spot spot,
                            engine::Vec2 size = engine::Vec2(0));
/// Keeps its shape inside `size`; without one it has the picture's own size.
engine::Image& AddPicture(engine::SceneObject& parent, std::string name, engine::Picture picture, Spot spot,
                          engine::Vec2 size = engine::Vec2(0));
/// One of the stretchable pictures of assets/UI/, such as "UI/panel", "UI/inset", "UI/pill" or "UI/card".
engine::Image& AddPanel(engine::SceneObject& parent, std::string name, std::string_view picture, Spot spot,
                        engine::Vec2 size);
/// The text shrinks if it would not fit `size`.
engine::Text& AddText(engine::SceneObject& parent, std::string name, std::string text, const engine::TextStyle& style,
                      Spot spot, engine::Vec2 size);

/// Green means "go on" and Sun "watch an advert"; no other button has those two.
enum class Hue { Green, Sun, Coral, Sky, Plum, Cream };

/// Covers the screen with one of assets/Backgrounds/ and stops every touch. What is placed by `Middle` keeps its place
/// in that picture on every screen shape.
void AddBackground(engine::SceneObject& screen, engine::Picture picture);
/// Coral, Sky or Plum. Returns the title.
engine::Text& AddRibbon(engine::SceneObject& parent, std::string title, Hue hue, Spot spot, float width);
/// Dims the screen, stops every touch, and pops a framed panel in whenever `screen` is shown. Returns the panel, whose
/// top 130 units lie under the ribbon.
engine::SceneObject& AddPopup(engine::SceneObject& screen, std::string title, Hue ribbon, engine::Vec2 size);
/// Slowly turning rays, to put behind a prize.
engine::SceneObject& AddRays(engine::SceneObject& parent, Spot spot, float size, engine::Color color = kSun);

/// A chunky button with nothing on it yet. It sinks when pressed and greys out when off.
engine::Button& AddButton(engine::SceneObject& parent, std::string name, Hue hue, Spot spot, engine::Vec2 size);
/// The top of an `AddButton`, above its lip: what is added to it sinks and greys with the button.
engine::SceneObject& FaceOf(const engine::Button& button);
/// An icon, if given, stands before the text.
engine::Button& AddTextButton(engine::SceneObject& parent, std::string name, std::string text, Hue hue, Spot spot,
                              engine::Vec2 size, engine::Picture icon = {});
engine::Button& AddIconButton(engine::SceneObject& parent, std::string name, engine::Picture icon, Hue hue, Spot spot,
                              engine::Vec2 size = kIconButtonSize);
/// Sun-coloured, with the play badge before the text.
engine::Button& AddAdButton(engine::SceneObject& parent, std::string name, std::string text, Spot spot,
                            engine::Vec2 size);
/// The text of an `AddTextButton` or `AddAdButton`. Its object is named "label".
engine::Text& LabelOf(const engine::Button& button);
/// The cross on the corner of an `AddPopup` panel.
engine::Button& AddCloseButton(engine::SceneObject& panel, std::string name);
/// A button with no look and no children of its own, for cards and stars. The whole object shrinks when pressed.
engine::Button& AddBareButton(engine::SceneObject& parent, std::string name, Spot spot, engine::Vec2 size);

/// A pill with an icon on its left end. Returns its text, which has the name; the text's parent is the pill.
engine::Text& AddCounter(engine::SceneObject& parent, std::string name, engine::Picture icon, Spot spot,
                         engine::Vec2 size);
/// The coin balance. Its icon is the pill's child "icon".
engine::Text& AddCoinCounter(engine::SceneObject& parent, std::string name, Spot spot = TopRight(190));
/// Coins that burst out at `from` and fly to `purse`.
engine::ParticleSystem& AddCoinFlight(engine::SceneObject& screen, Spot from, engine::SceneObject& purse);
/// The time left of the limited offer.
Utils::CountDownTimer& AddOfferClock(engine::SceneObject& parent, Spot spot, engine::Vec2 size);
engine::Slider& AddProgressBar(engine::SceneObject& parent, std::string name, Spot spot, engine::Vec2 size);
/// A skeleton that stands on `feet`, with `unit` canvas units to its board unit.
engine::SkeletonView& AddCharacter(engine::SceneObject& parent, std::string name, std::string_view skeleton,
                                   std::string animation, Spot feet, float unit, bool loop = true);

/// Makes `elements` pulse while `screen` is shown.
UI::SpecialExecute::ElementScale& AddPulse(engine::SceneObject& screen,
                                           std::vector<engine::Ref<engine::SceneObject>> elements);
/// Makes `elements` wobble while `screen` is shown.
UI::SpecialExecute::ElementShake& AddShake(engine::SceneObject& screen,
                                           std::vector<engine::Ref<engine::SceneObject>> elements = {});
/// The entry to the new mode, 230 x 240. Once unlocked it joins `shake`.
UI::NewMode::NewModeButton& AddNewModeButton(engine::SceneObject& parent, Spot spot,
                                             UI::SpecialExecute::ElementShake& shake);

}  // namespace scenes::kit
