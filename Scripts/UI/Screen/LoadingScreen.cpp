/*
 * Fills the loading bar over a fixed time, then opens the game scene once loading is done. Each
 * change of the slider updates the percentage, and near the end swaps the characters and tries to
 * show an app-open advert.
 */
#include "Scripts/UI/Screen/LoadingScreen.h"

#include <cmath>

#include "Scripts/Data/UserLocalData.h"
#include "engine/tween/Tween.h"
#include "sdk/Scripts/Ad/InitModule/AdBridge.h"

namespace UI::Screen {

using namespace engine;
using ZIRK::AD_TYPE;
using ZIRK::AdBridge;

namespace {

constexpr float kLoadingSeconds = 6;
constexpr float kAlmostDone = 0.85f;
constexpr float kLongestAdWait = 7;

}  // namespace

Routine LoadingScreen::Load() {
  camManWinAnim->SetActive(false);
  loadingTxt->SetActive(true);
  LoadGame(kLoadingSeconds);
  loadingSld->onValueChanged.Add([this](float value) { SetLoadingValueChanged(value); });
  co_await Until([this] { return IsLoadDone(); });
  loadingTxt->SetActive(false);
  Tree().LoadScene("GameScene");
}

void LoadingScreen::LoadGame(float loadingTime) {
  TweenValue(Object(), loadingSld->Value(), Slider::kMaxValue, loadingTime,
             [this](float value) { loadingSld->SetValue(value); });
}

void LoadingScreen::SetLoadingValueChanged(float value) {
  if (value > kAlmostDone) {
    toiletAnim->SetActive(false);
    camManMoveAnim->SetActive(false);
    camManWinAnim->SetActive(true);
    // Runs on every change above the threshold, so havePlayAds_ has to let only the first attempt
    // through.
    StartRoutine(TryAppOpenAd());
  }
  percentTxt->text = fmt::format("{}%", std::lrint(value * 100));
}

Routine LoadingScreen::TryAppOpenAd() {
  // A first-time player gets no advert here.
  if (havePlayAds_ || Data::UserLocalData::Instance().FirstTimePlayGame) co_return;
  havePlayAds_ = true;
  // Checks once a frame and stops when the advert has loaded or more than 7 seconds have passed.
  for (float timer = 0; !AdBridge::Instant().IsAdLoaded(AD_TYPE::Aoa, 0);) {
    timer += App().DeltaTime();
    if (timer > kLongestAdWait) break;
    co_await EndOfFrame();
  }
  AdBridge::Instant().ShowAd(AD_TYPE::Aoa, 0);
}

}  // namespace UI::Screen
