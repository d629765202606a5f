/*
 * Lays out the win and lose popups on a common frame, and the new skin popup on a framed panel.
 * AddResultPopup adds the popup component, then the background, ribbon, characters, reward
 * progress and navigation buttons, taking what differs from a ResultLook. The two builders then
 * add their own coin texts and bottom buttons to the popup it returns. Parts that the popup has to
 * reach later are stored in its fields as they are made.
 */
#include "Scripts/Config/ConstCharAnimName.h"
#include "Scripts/UI/Popup/ResultPopup/LosePopup.h"
#include "Scripts/UI/Popup/ResultPopup/UnlockSkinPopup.h"
#include "Scripts/UI/Popup/ResultPopup/WinPopup.h"
#include "scenes/screens/Kit.h"
#include "scenes/screens/Layouts.h"

namespace scenes {

using namespace engine;
using namespace kit;
using namespace UI::Popup::ResultPopup;
using Config::ConstCharAnimName;

namespace {

/// The middle of the paved circle in both backgrounds.
constexpr float kStageY = -420;
constexpr float kFamilyUnit = 570;
constexpr float kMonsterUnit = 280;
constexpr float kMonsterX = 200;
constexpr float kButtonRowY = -660;
// Two buttons 470 wide at -255 and 255 leave a gap of 40 between them and reach 490 to either
// side.
constexpr float kButtonX = 255;
constexpr Vec2 kButtonSize{470, 180};

/// How one of the two result popups differs from the other.
struct ResultLook {
  const char* background;
  const char* title;
  Hue ribbon;
  const char* familyAnimation;
  // Applies to the family alone; the monsters keep AddCharacter's default and loop in both popups.
  bool familyLoops;
  const char* monsterAnimation;
};

// Builds the "Next reward" card with its bar and prize. The bar's text is a child of the bar, so
// it is placed from the bar's middle.
ProgressOnResultPopup& AddRewardProgress(SceneObject& screen) {
  auto& panel = AddPanel(screen, "progressOnResultPopup", "UI/card", Middle(0, 440), {860, 200}).Object();
  auto& progress = panel.Add<ProgressOnResultPopup>();
  AddText(panel, "caption", "Next reward", Plain(48), Middle(-90, 48), {600, 60});
  auto& bar = AddProgressBar(panel, "progressBar", Middle(-90, -26), {600, 72});
  progress.progressBar = bar;
  progress.progressTxt = AddText(bar.Object(), "progressTxt", "0%", Outlined(46), Middle(0, 2), {300, 64});

  // The scale applies to everything in the box: a tick of 120 comes out about 86 wide.
  auto& prize = AddBox(panel, "prize", Right(116, 8)).SetScale(0.72f);
  // Baby and house lie on the same spot, as do their ticks, so only one pair should show at a
  // time. Both prizes start without a picture.
  progress.babyImg = AddPicture(prize, "babyImg", {}, Middle());
  progress.houseImg = AddPicture(prize, "houseImg", {}, Middle());
  progress.babyTickImg = AddPicture(prize, "babyTickImg", "UI/Icons/tick", Middle(60, -60), Vec2(120));
  progress.houseTickImg = AddPicture(prize, "houseTickImg", "UI/Icons/tick", Middle(60, -60), Vec2(120));
  return progress;
}

void AddCharacters(SceneObject& screen, ResultPopupBase& popup, const ResultLook& look) {
  // The two lists are filled in step, so one index serves both: index 0 is "p_monster_blue" with
  // "Skeletons/Monster_blue". Add or reorder colours here and both lists follow.
  for (const std::string colour : {"blue", "red", "purple", "orange", "green"}) {
    popup.skinIDs.push_back("p_monster_" + colour);
    popup.skinAssets.push_back("Skeletons/Monster_" + colour);
  }
  popup.mazeSkeleton = AddCharacter(screen, "mazeSkeleton", "Skeletons/Baby", look.familyAnimation, Middle(0, kStageY),
                                    kFamilyUnit, look.familyLoops);
  // The monsters start out as the first two colours, blue on the left and red on the right, so the
  // lists must be filled before this and hold at least two entries.
  popup.parkingChar1Skeleton = AddCharacter(screen, "parkingChar1Skeleton", popup.skinAssets[0], look.monsterAnimation,
                                            Middle(-kMonsterX, kStageY), kMonsterUnit);
  popup.parkingChar2Skeleton = AddCharacter(screen, "parkingChar2Skeleton", popup.skinAssets[1], look.monsterAnimation,
                                            Middle(kMonsterX, kStageY), kMonsterUnit);
}

// Popup has to derive from ResultPopupBase, because AddCharacters fills it through that type.
template <class Popup>
Popup& AddResultPopup(SceneObject& screen, const ResultLook& look) {
  auto& popup = screen.Add<Popup>();
  AddBackground(screen, look.background);
  AddRibbon(screen, look.title, look.ribbon, Middle(0, 640), 820);
  AddCharacters(screen, popup, look);
  popup.progressOnResultPopup = AddRewardProgress(screen);
  popup.homeBtn = AddIconButton(screen, "homeBtn", "UI/Icons/home", Hue::Sky, TopLeft());
  // The home button's middle is 110 from the side and this one's 285, which leaves 25 between two
  // buttons 150 wide.
  popup.shopBtn = AddIconButton(screen, "shopBtn", "UI/Icons/shop", Hue::Plum, TopLeft(kSideColumn + 175));
  // The shake starts with no elements; the new mode button joins it once it is unlocked.
  popup.newModeButton = AddNewModeButton(screen, Right(145, 180), AddShake(screen));
  return popup;
}

}  // namespace

void BuildWinPopup(SceneObject& screen) {
  auto& popup = AddResultPopup<WinPopup>(screen, {.background = "Backgrounds/win",
                                                  .title = "Home at last!",
                                                  .ribbon = Hue::Coral,
                                                  .familyAnimation = ConstCharAnimName::WinAnimName,
                                                  .familyLoops = false,
                                                  .monsterAnimation = ConstCharAnimName::VictoryAnimName});
  popup.miscParam = Config::MiscParam::Asset();
  popup.userCoinTxt = AddCoinCounter(screen, "userCoinTxt");
  // Shared by the counter of coins won and the coin flight, so the coins burst out of the counter.
  const Spot winnings = Middle(0, 245);
  popup.plusCoinTxt = AddCounter(screen, "plusCoinTxt", "UI/Icons/coins", winnings, {360, 124});

  auto& advert = AddButton(screen, "watchAdsBtn", Hue::Sun, Middle(-kButtonX, kButtonRowY), kButtonSize);
  auto& face = FaceOf(advert);
  AddPicture(face, "badge", "UI/Icons/ad", Left(86), Vec2(104));
  // Left empty for the popup to fill in; it stands between the advert badge and the coin.
  popup.rewardCoinTxt = AddText(face, "rewardCoinTxt", "", Outlined(78), Middle(10), {200, 120});
  AddPicture(face, "coin", "UI/Icons/coin", Right(76), Vec2(84));
  popup.watchAdsBtn = advert;
  popup.nextBtn =
      AddTextButton(screen, "nextBtn", "Next", Hue::Green, Middle(kButtonX, kButtonRowY), kButtonSize, "UI/Icons/next");
  popup.elementScale = AddPulse(screen, {advert.Object()});
  // Needs userCoinTxt from above: its parent is the pill, and the pill's child "icon" is where the
  // coins land. The result of Find is dereferenced at once, so that child must keep its name.
  popup.coinFx = AddCoinFlight(screen, winnings, *popup.userCoinTxt->Object().Parent()->Find("icon"));
}

void BuildLosePopup(SceneObject& screen) {
  auto& popup = AddResultPopup<LosePopup>(screen, {.background = "Backgrounds/lose",
                                                   .title = "Oh no!",
                                                   .ribbon = Hue::Sky,
                                                   .familyAnimation = ConstCharAnimName::LoseAnimName,
                                                   .familyLoops = true,
                                                   .monsterAnimation = ConstCharAnimName::LoseAnimName});
  popup.coinTxt = AddCoinCounter(screen, "coinTxt");
  popup.skipBtn = AddAdButton(screen, "skipBtn", "Skip", Middle(-kButtonX, kButtonRowY), kButtonSize);
  popup.replayBtn = AddTextButton(screen, "replayBtn", "Replay", Hue::Green, Middle(kButtonX, kButtonRowY), kButtonSize,
                                  "UI/Icons/replay");
  // Only the advert button pulses, not Replay. It is read back from the popup, so skipBtn must be
  // set first.
  popup.elementScale = AddPulse(screen, {popup.skipBtn->Object()});
}

// Measured from the panel's top, the rays span 110 to 750. The claim button's upper edge is at
// 760, so the two just miss each other.
void BuildUnlockSkinPopup(SceneObject& screen) {
  auto& popup = screen.Add<UnlockSkinPopup>();
  auto& panel = AddPopup(screen, "New skin!", Hue::Plum, {860, 1180});
  const Spot prize = Top(0, 430);
  AddRays(panel, prize, 640);
  // The picture has no size of its own here, so whatever is put in later shows at twice its
  // natural size.
  popup.rewardImg = AddPicture(AddBox(panel, "prize", prize).SetScale(2), "rewardImg", {}, Middle());
  popup.claimBtn = AddAdButton(panel, "claimBtn", "Claim", Bottom(0, 330), {540, 180});
  popup.noThanksBtn = AddTextButton(panel, "noThanksBtn", "No, thanks", Hue::Cream, Bottom(0, 145), {440, 144});
  // Unlike in the result popups, the pulse is not handed to the popup; it simply runs while the
  // screen is shown.
  AddPulse(screen, {popup.claimBtn->Object()});
}

}  // namespace scenes
