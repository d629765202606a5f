/*
 * Builds four popups: settings, new mode, rating and lost connection. Each builder adds the
 * popup's component to the screen, then makes the panel and its widgets, and stores in the
 * component's fields those widgets it has to work with. Decoration such as rays, captions and
 * characters is not stored.
 */
#include "Scripts/UI/NewMode/NewModePopup.h"
#include "Scripts/UI/Popup/InternetConnectionPopup.h"
#include "Scripts/UI/Popup/RateUsPopup.h"
#include "Scripts/UI/Popup/SettingPopup.h"
#include "scenes/screens/Kit.h"
#include "scenes/screens/Layouts.h"

namespace scenes {

using namespace engine;
using namespace kit;

namespace {

// The two parts of one settings switch that the popup component needs. Both are references to
// widgets owned by the scene, so a Switch only carries them from AddSwitch to the assignments in
// BuildSettingPopup.
struct Switch {
  Button& button;
  Image& offMark;
};

// Widget names are derived from `name`: "music" gives the button "musicBtn" and the mark
// "musicNopeImg". The mark is placed on the button's face, not on the panel. Whether it shows is
// not decided here.
Switch AddSwitch(SceneObject& panel, const std::string& name, std::string caption, Picture icon, float x) {
  auto& button = AddIconButton(panel, name + "Btn", std::move(icon), Hue::Sky, Middle(x, 10), {216, 222});
  AddText(panel, "caption", std::move(caption), Plain(52), Middle(x, -145), {250, 70});
  return {button, AddPicture(FaceOf(button), name + "NopeImg", "UI/Icons/off", Middle(), Vec2(190))};
}

}  // namespace

void BuildSettingPopup(SceneObject& screen) {
  auto& popup = screen.Add<UI::Popup::SettingPopup>();
  auto& panel = AddPopup(screen, "Settings", Hue::Plum, {920, 620});
  AddPanel(panel, "tray", "UI/inset", Middle(0, -30), {800, 400});
  // The columns are 254 apart. Buttons 216 wide leave 38 between neighbours, but captions 250 wide
  // leave only 4, so a wider caption box needs wider columns.
  const Switch music = AddSwitch(panel, "music", "Music", "UI/Icons/music", -254);
  const Switch sound = AddSwitch(panel, "sound", "Sound", "UI/Icons/sound", 0);
  const Switch vibration = AddSwitch(panel, "vibr", "Vibration", "UI/Icons/vibrate", 254);
  popup.musicBtn = music.button;
  popup.musicNopeImg = music.offMark;
  popup.soundBtn = sound.button;
  popup.soundNopeImg = sound.offMark;
  popup.vibrBtn = vibration.button;
  popup.vibrNopeImg = vibration.offMark;
  popup.closeBtn = AddCloseButton(panel, "closeBtn");
}

void BuildNewModePopup(SceneObject& screen) {
  auto& popup = screen.Add<UI::NewMode::NewModePopup>();
  auto& panel = AddPopup(screen, "New mode", Hue::Plum, {920, 1160});
  auto& stage = AddPanel(panel, "stage", "UI/inset", Top(0, 410), {780, 540}).Object();
  AddRays(stage, Middle(), 540, kWhite);
  // Blue stands at -245, red at 0 and green at 245. Doors 240 wide leave 5 between them, and a
  // monster shares its x with the door of its colour.
  float x = -245;
  // The loop variable is a std::string so that the + below joins text. With plain character
  // pointers it would not compile.
  for (const std::string colour : {"blue", "red", "green"}) {
    AddPicture(stage, "door", "Board/Parking/door_" + colour, Middle(x, 120), Vec2(240));
    AddCharacter(stage, "monster", "Skeletons/Monster_" + colour, "Idle", Middle(x, -232), 210);
    x += 245;
  }
  AddText(panel, "pitch", "Draw every monster a path to its own door. No bumping!", Paragraph(58), Bottom(0, 370),
          {740, 170});
  popup.directToNewModeBtn =
      AddTextButton(panel, "directToNewModeBtn", "Let's go!", Hue::Green, Bottom(0, 165), {560, 190}, "UI/Icons/play");
  popup.noBtn = AddCloseButton(panel, "noBtn");
}

void BuildRateUsPopup(SceneObject& screen) {
  using UI::Popup::RateUsPopup;
  constexpr float kStarSize = 150;
  auto& popup = screen.Add<RateUsPopup>();
  auto& panel = AddPopup(screen, "Rate us", Hue::Coral, {920, 1260});
  AddRays(panel, Top(0, 370), 520);
  AddCharacter(panel, "baby", "Skeletons/Baby", "Happy", Top(50, 530), 380);
  AddText(panel, "question", "Are you enjoying Lumbrie?", Plain(62), Top(0, 590), {780, 90});

  auto& tray = AddPanel(panel, "tray", "UI/inset", Top(0, 750), {800, 190}).Object();
  // Both names are set before the loop because each star's image is created from starDeActiveSpt.
  popup.starActiveSpt = "UI/Icons/star_on";
  popup.starDeActiveSpt = "UI/Icons/star_off";
  // Button and image are appended in the same pass, so one index means the same star in both
  // lists.
  for (int i = 0; i < RateUsPopup::MaxRateStar; ++i) {
    // Stars stand edge to edge, since the step equals their size: the first is at 100, the second
    // at 250, the third at 400. Raising MaxRateStar lengthens the row by 150 a star, while the
    // tray stays 800 wide.
    auto& star = AddBareButton(tray, "starListBtn", Left(100 + kStarSize * static_cast<float>(i)), Vec2(kStarSize));
    popup.starListBtn.emplace_back(star);
    popup.starListImg.emplace_back(star.Object().Add<Image>(popup.starDeActiveSpt));
  }
  popup.rateBtn = AddTextButton(panel, "rateBtn", "Rate", Hue::Green, Bottom(0, 300), {520, 176});
  popup.notNowBtn = AddTextButton(panel, "notNowBtn", "Not now", Hue::Cream, Bottom(0, 130), {380, 144});
}

void BuildInternetConnectionPopup(SceneObject& screen) {
  auto& popup = screen.Add<UI::Popup::InternetConnectionPopup>();
  auto& panel = AddPopup(screen, "No internet", Hue::Sky, {860, 980});
  AddPicture(panel, "cloud", "UI/Icons/offline", Top(0, 320), Vec2(380));
  AddText(panel, "advice", "Please check your connection and try again.", Paragraph(58), Bottom(0, 365), {680, 170});
  // The only widget handed to this popup's component; the layout has no close button.
  popup.reloadBtn =
      AddTextButton(panel, "reloadBtn", "Try again", Hue::Green, Bottom(0, 160), {560, 180}, "UI/Icons/replay");
}

}  // namespace scenes
