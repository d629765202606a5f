/*
 * Builds the loading scene: a parent runs in from the left towards a waiting baby, above a
 * progress bar with its percentage. A third skeleton, hidden at first, plays the reunion. The
 * pieces are handed to the LoadingScreen component, which is left to move the bar and change the
 * figures.
 */
#include "Scripts/UI/Screen/LoadingScreen.h"
#include "engine/tween/AnimationSequence.h"
#include "scenes/screens/Kit.h"
#include "scenes/screens/Layouts.h"

namespace scenes {

using namespace engine;
using namespace kit;

namespace {

constexpr float kRoad = -410;
constexpr float kUnit = 440;
// The runner stops 140 short of the baby at 230.
constexpr float kMeetingX = 90;
constexpr float kBabyX = 230;
/// The bar is 85 % full after this long, and the reunion begins.
constexpr float kRunSeconds = 3.7f;

}  // namespace

void BuildLoadingScreen(SceneObject& screen) {
  auto& loading = screen.Add<UI::Screen::LoadingScreen>();
  AddBackground(screen, "Backgrounds/loading");
  AddPicture(screen, "logo", "UI/logo", Middle(0, 600));

  auto& baby = AddCharacter(screen, "toiletAnim", "Skeletons/Baby", "Idle", Middle(kBabyX, kRoad), kUnit);
  loading.toiletAnim = baby.Object();
  auto& runner = AddCharacter(screen, "camManMoveAnim", "Skeletons/Parent", "Move", Middle(), kUnit).Object();
  // The run covers 710 units in 3.7 seconds, about 192 a second. The sequence repeats, so the
  // runner starts again from the left unless it is stopped or hidden by then.
  runner.Add<AnimationSequence>(AnimationSequence::Mode::Repeat)
      .Move(runner, {-620, kRoad}, {kMeetingX, kRoad}, {kRunSeconds, Ease::Linear});
  loading.camManMoveAnim = runner;

  // The baby's skeleton brings its own parent to the reunion.
  auto& reunion = AddCharacter(screen, "camManWinAnim", "Skeletons/Baby", "Win", Middle(kBabyX, kRoad), kUnit, false);
  // It has the same feet and scale as the waiting baby, so one can take the other's place without
  // a jump.
  loading.camManWinAnim = reunion.Object();
  loading.camManWinAnim->SetActive(false);

  loading.loadingTxt = AddText(screen, "loadingTxt", "Loading...", Outlined(64), Middle(0, -580), {600, 90}).Object();
  loading.loadingSld = AddProgressBar(screen, "loadingSld", Middle(0, -680), {820, 88});
  loading.percentTxt = AddText(loading.loadingSld->Object(), "percentTxt", "0%", Outlined(50), Middle(0, 2), {300, 70});
}

}  // namespace scenes
