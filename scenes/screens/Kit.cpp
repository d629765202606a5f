/*
 * The building blocks for the screens, from plain boxes up to popups, buttons, counters and offer
 * clocks. Nearly everything goes through AddBox, which names, anchors and sizes a child; pictures,
 * panels and texts add one component to such a box, and the larger pieces combine those. Functions
 * return the part a caller is most likely to store or extend, while FaceOf and LabelOf find parts
 * inside a finished button. Text sizes and margins are mostly derived from the size asked for, so
 * a piece keeps its proportions when resized.
 */
#include "scenes/screens/Kit.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/UI/NewMode/NewModeButton.h"
#include "Scripts/UI/SpecialExecute/ElementScale.h"
#include "Scripts/UI/SpecialExecute/ElementShake.h"
#include "Scripts/UI/UIScreenTransition.h"
#include "Scripts/Utils/CountDownTimer.h"
#include "Scripts/Utils/ParticleMove.h"
#include "engine/tween/AnimationSequence.h"

namespace scenes::kit {

using namespace engine;

namespace {

constexpr Color kDim = Color::Hex(0x2a1838, 0.72f);
constexpr Color kOffTint = Color::Hex(0xd8d4d8, 0.75f);
constexpr Color kPressedTint = Color::Hex(0xe8e8e8);
// Height of the button picture's lower edge that the face leaves free.
constexpr float kButtonLip = 22;
constexpr float kSinkDepth = 8;
constexpr float kRibbonHeight = 160;

// Looks up how much of each edge must stay unstretched when the picture is resized. Entries are
// prefixes, so "UI/button_" covers the buttons of every hue. No prefix is the start of another, so
// their order doesn't matter.
Vec2 SliceBorderOf(std::string_view picture) {
  static constexpr struct {
    std::string_view prefix;
    Vec2 border;
  } kBorders[] = {
      {"UI/bar_fill", {23, 23}}, {"UI/bar_track", {31, 31}}, {"UI/button_", {64, 64}},
      {"UI/card", {64, 64}},     {"UI/inset", {48, 48}},     {"UI/panel", {96, 96}},
      {"UI/pill", {46, 46}},     {"UI/ribbon_", {132, 0}},   {"UI/tab_", {64, 64}},
  };
  for (const auto& [prefix, border] : kBorders) {
    if (picture.starts_with(prefix)) return border;
  }
  // A new stretchable picture needs an entry above; without one the screen fails while being
  // built.
  throw std::invalid_argument(std::string(picture) + " is not a stretchable picture");
}

// Indexes by the enum's value, so the names must stay in the order of Hue and a new hue needs a
// name at the same position. The names are also parts of picture paths.
std::string NameOf(Hue hue) {
  static constexpr const char* kNames[] = {"green", "sun", "coral", "sky", "plum", "cream"};
  return kNames[static_cast<int>(hue)];
}

}  // namespace

TextStyle Outlined(float size, Color color) {
  // The outline grows with the type but stays between 4 and 10: size 34 gives 3.1 and is raised to
  // 4, 72 gives about 6.5, and 112 gives 10.2 and is cut to 10.
  return {.size = size, .color = color, .outline = std::clamp(size / 11, 4.f, 10.f), .outlineColor = kCocoa};
}

TextStyle Plain(float size) { return {.size = size, .color = kCocoa}; }

TextStyle Paragraph(float size) { return {.size = size, .color = kCocoa, .wrap = true}; }

SceneObject& AddBox(SceneObject& parent, std::string name, Spot spot, Vec2 size) {
  return parent.AddChild(std::move(name), spot.offset).SetAnchor(spot.anchor).SetSize(size);
}

Image& AddPicture(SceneObject& parent, std::string name, Picture picture, Spot spot, Vec2 size) {
  // Zero means the picture's own size. It has to be read here, before the picture is moved into
  // the Image.
  if (size == Vec2(0)) size = picture.Size();
  return AddBox(parent, std::move(name), spot, size).Add<Image>(std::move(picture));
}

// Unlike AddPicture, this takes a zero size literally. It throws if the picture has no slice
// border.
Image& AddPanel(SceneObject& parent, std::string name, std::string_view picture, Spot spot, Vec2 size) {
  return AddBox(parent, std::move(name), spot, size).Add<Image>(picture, SliceBorderOf(picture));
}

Text& AddText(SceneObject& parent, std::string name, std::string text, const TextStyle& style, Spot spot, Vec2 size) {
  return AddBox(parent, std::move(name), spot, size).Add<Text>(std::move(text), style);
}

void AddBackground(SceneObject& screen, Picture picture) {
  screen.AddChild("background").Fill().Add<Image>(std::move(picture), Image::Fit::Cover).blocksTouches = true;
}

Text& AddRibbon(SceneObject& parent, std::string title, Hue hue, Spot spot, float width) {
  auto& ribbon = AddPanel(parent, "ribbon", "UI/ribbon_" + NameOf(hue), spot, {width, kRibbonHeight}).Object();
  // The title is narrower than the ribbon by 190 to keep clear of its ends: a ribbon of 820 leaves
  // 630 for the text.
  return AddText(ribbon, "title", std::move(title), Outlined(72), Top(0, 62), {width - 190, 100});
}

// Covers the screen with a dim layer that stops touches to what lies beneath, then adds the panel
// that is returned for the content. The ribbon is 160 narrower than the panel but at most 760: a
// panel of 900 gets 740, one of 1000 gets 760.
SceneObject& AddPopup(SceneObject& screen, std::string title, Hue ribbon, Vec2 size) {
  auto& dim = screen.AddChild("dim").Fill();
  dim.Add<ColorRect>(kDim).blocksTouches = true;
  auto& panel = AddPanel(screen, "panel", "UI/panel", Middle(0, kBannerHeight / 4), size).Object();
  AddRibbon(panel, std::move(title), ribbon, Top(0, 30), std::min(size.x - 160, 760.f));

  auto& intro = screen.Add<AnimationSequence>();
  // None of the steps has a delay, so they run together: the panel is opaque after 0.1 seconds
  // while it is still growing.
  intro.Fade(dim, 0, 1, {0.15f}).Fade(panel, 0, 1, {0.1f}).Scale(panel, 0.7f, 1.f, {0.28f, Ease::OutBack});
  screen.Add<UI::UIScreenTransition>().introAnimation = intro;
  return panel;
}

SceneObject& AddRays(SceneObject& parent, Spot spot, float size, Color color) {
  auto& rays = AddPicture(parent, "rays", "UI/rays", spot, Vec2(size));
  rays.color = color;
  auto& object = rays.Object();
  // A full turn at constant speed ends at the angle where it began, so the repeat shows no jump.
  object.Add<AnimationSequence>(AnimationSequence::Mode::Repeat).Turn(object, 0, -360, {24, Ease::Linear});
  return object;
}

// Three layers: the outer object carries the Button, `body` shows the picture, and `face` inside
// it holds the content. A press moves and scales only `body`, so the outer object keeps its place
// and its scale is free for effects such as AddPulse.
Button& AddButton(SceneObject& parent, std::string name, Hue hue, Spot spot, Vec2 size) {
  auto& object = AddBox(parent, std::move(name), spot, size);
  auto& body = AddPanel(object, "body", "UI/button_" + NameOf(hue), Middle(), size);
  // Shorter by the lip and raised by half of it, so the top edges meet. In a button 240 high the
  // face is 218 high and runs from -98 to 120 around the middle.
  auto& face = AddBox(body.Object(), "face", Middle(0, kButtonLip / 2), size - Vec2(0, kButtonLip));
  auto& button = object.Add<Button>();
  // Every property is set on each change, so any state can follow any other. `lit` is a copy of
  // the coloured picture taken now, which is what brings the hue back after the grey of Off.
  button.onStateChanged.Add([body = Ref(body), face = Ref(face), lit = body.sprite](Button::State state) {
    const bool pressed = state == Button::State::Pressed;
    const bool off = state == Button::State::Off;
    body->Object().SetLocalPosition({0, pressed ? -kSinkDepth : 0}).SetScale(pressed ? Vec2(0.98f, 0.94f) : Vec2(1));
    body->Object().tint = pressed ? kPressedTint : kWhite;
    body->sprite = off ? Picture("UI/button_grey") : lit;
    face->tint = off ? kOffTint : kWhite;
  });
  return button;
}

// Relies on the name that AddButton gives the face. A button from AddBareButton has no such child
// and mustn't be passed here.
SceneObject& FaceOf(const Button& button) { return *button.Object().Find("face"); }

Button& AddTextButton(SceneObject& parent, std::string name, std::string text, Hue hue, Spot spot, Vec2 size,
                      Picture icon) {
  constexpr float kMargin = 34;
  auto& button = AddButton(parent, std::move(name), hue, spot, size);
  auto& face = FaceOf(button);
  // Decided before the icon is moved away below; with no icon it is 0 and drops out of every later
  // sum.
  const float iconSize = icon ? size.y * 0.58f : 0;
  if (icon) AddPicture(face, "icon", std::move(icon), Left(kMargin + iconSize / 2), Vec2(iconSize));
  const float typeSize = size.y * 0.44f;
  // The label fills what the icon and margins leave. At 400 by 100 with an icon, the icon covers
  // 34 to 92 from the left; the label is 274 wide and shifted by 29, so it covers 92 to 366 and
  // keeps the same margin on the right.
  AddText(face, "label", std::move(text), hue == Hue::Cream ? Plain(typeSize * 0.85f) : Outlined(typeSize),
          Middle(iconSize / 2), {size.x - 2 * kMargin - iconSize, size.y - kButtonLip});
  return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, Picture icon, Hue hue, Spot spot, Vec2 size) {
  auto& button = AddButton(parent, std::move(name), hue, spot, size);
  AddPicture(FaceOf(button), "icon", std::move(icon), Middle(), size * 0.62f);
  return button;
}

Button& AddAdButton(SceneObject& parent, std::string name, std::string text, Spot spot, Vec2 size) {
  return AddTextButton(parent, std::move(name), std::move(text), Hue::Sun, spot, size, "UI/Icons/ad");
}

// Suits buttons with a single text, such as those from AddTextButton.
Text& LabelOf(const Button& button) { return *button.Object().GetInChildren<Text>(); }

Button& AddCloseButton(SceneObject& panel, std::string name) {
  return AddIconButton(panel, std::move(name), "UI/Icons/close", Hue::Coral, TopRight(28, 34), Vec2(144));
}

// A touch area without any picture, for content that brings its own. Here the object itself
// shrinks when pressed, so everything put inside it shrinks too.
Button& AddBareButton(SceneObject& parent, std::string name, Spot spot, Vec2 size) {
  auto& object = AddBox(parent, std::move(name), spot, size);
  auto& button = object.Add<Button>();
  button.onStateChanged.Add(
      [object = Ref(object)](Button::State state) { object->SetScale(state == Button::State::Pressed ? 0.94f : 1); });
  return button;
}

Text& AddCounter(SceneObject& parent, std::string name, Picture icon, Spot spot, Vec2 size) {
  auto& pill = AddPanel(parent, "counter", "UI/pill", spot, size).Object();
  // Larger than the pill on purpose of looks alone: at 300 by 100 the icon is 120 wide and covers
  // -24 to 96, sticking out on the left, while the text covers 99 to 273.
  const float iconSize = size.y * 1.2f;
  AddPicture(pill, "icon", std::move(icon), Left(iconSize * 0.3f, 3), Vec2(iconSize));
  // The caller's name goes to the text, not to the pill. Callers that need the whole counter take
  // the text's parent.
  return AddText(pill, std::move(name), "0", Plain(size.y * 0.56f), Middle(iconSize * 0.3f, 3),
                 {size.x - iconSize * 1.05f, size.y});
}

Text& AddCoinCounter(SceneObject& parent, std::string name, Spot spot) {
  return AddCounter(parent, std::move(name), "UI/Icons/coin", spot, {300, 100});
}

// Sets up a burst of 16 coins at `from` and a ParticleMove that is given the same system and
// `purse` as its target. The system is returned so that the caller can start it.
ParticleSystem& AddCoinFlight(SceneObject& screen, Spot from, SceneObject& purse) {
  auto& object = AddBox(screen, "coinFx", from);
  auto& coins = object.Add<ParticleSystem>(ParticleStyle{
      .picture = "UI/Icons/coin",
      .count = 16,
      .lifetime = {1.3f, 1.6f},
      .speed = {350, 950},
      .size = {64, 92},
      .drag = 4,
      .endScale = 0.7f,
      .fade = 0.15f,
  });
  auto& flight = object.Add<Utils::ParticleMove>();
  flight.system = coins;
  flight.target = purse;
  return coins;
}

Utils::CountDownTimer& AddOfferClock(SceneObject& parent, Spot spot, Vec2 size) {
  auto& text = AddCounter(parent, "timeLeftTxt", "UI/Icons/clock", spot, size);
  // The timer sits on the text's own object, so hiding the counter hides both.
  auto& timer = text.Object().Add<Utils::CountDownTimer>();
  timer.timeLeftTxt = text;
  return timer;
}

Slider& AddProgressBar(SceneObject& parent, std::string name, Spot spot, Vec2 size) {
  constexpr float kRim = 8;
  auto& track = AddPanel(parent, std::move(name), "UI/bar_track", spot, size).Object();
  auto& groove = track.AddChild("groove").Fill(Vec2(kRim));
  // The groove is inset by the rim on all sides, and the fill starts at zero size inside it. The
  // slider is added to the track but is given the fill to work on.
  return track.Add<Slider>(AddPanel(groove, "fill", "UI/bar_fill", Middle(), Vec2(0)).Object());
}

SkeletonView& AddCharacter(SceneObject& parent, std::string name, std::string_view skeleton, std::string animation,
                           Spot feet, float unit, bool loop) {
  // `unit` is the scale from the skeleton's units to the screen's, and the box's origin is where
  // the feet stand.
  return AddBox(parent, std::move(name), feet).SetScale(unit).Add<SkeletonView>(skeleton, std::move(animation), loop);
}

// The component lives on the screen and refers to the elements, so one pulse can serve several of
// them.
UI::SpecialExecute::ElementScale& AddPulse(SceneObject& screen, std::vector<Ref<SceneObject>> elements) {
  auto& pulse = screen.Add<UI::SpecialExecute::ElementScale>();
  pulse.elementScaleList = std::move(elements);
  pulse.zoomInSize = 1.08f;
  pulse.zoomOutSize = 1;
  return pulse;
}

UI::SpecialExecute::ElementShake& AddShake(SceneObject& screen, std::vector<Ref<SceneObject>> elements) {
  auto& shake = screen.Add<UI::SpecialExecute::ElementShake>();
  shake.elementShakeList = std::move(elements);
  shake.rotateRight = -8;
  shake.rotateLeft = 8;
  return shake;
}

// The shake comes from the caller, who also decides which elements it moves; this button isn't
// added to that list here.
UI::NewMode::NewModeButton& AddNewModeButton(SceneObject& parent, Spot spot, UI::SpecialExecute::ElementShake& shake) {
  auto& button = AddButton(parent, "newModeBtn", Hue::Coral, spot, {230, 240});
  auto& face = FaceOf(button);
  // Reaches above the face on purpose of layout: its top is at 58 + 75 = 133, while a face 218
  // high ends at 109.
  AddPicture(face, "icon", "UI/Icons/monster", Middle(0, 58), Vec2(150));
  AddText(face, "label", "Monsters", Outlined(44), Middle(0, -32), {200, 56});

  auto& entry = button.Object().Add<UI::NewMode::NewModeButton>();
  entry.newModeBtn = button;
  entry.newModeLevelTxt = AddText(face, "newModeLevelTxt", "", Outlined(34, kSun), Middle(0, -74), {180, 44});
  entry.lockObj = AddPicture(face, "lockObj", "UI/Icons/lock", TopRight(24, 20), Vec2(92)).Object();
  entry.elementShake = shake;
  return entry;
}

}  // namespace scenes::kit
