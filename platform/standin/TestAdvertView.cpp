/*
 * Shows a test advert as a system window and reports through the callbacks in `TestAdvert`. `Show`
 * waits until nothing covers the game, opens and builds the window, then calls `onOpened`; from
 * there the buttons lead to `onClicked` and `onClosed`. A rewarded advert also counts down in
 * `OnFrame` and calls `onRewarded` at zero.
 */
#include "platform/standin/TestAdvertView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/AdvertOnScreen.h"
#include "platform/standin/Later.h"
#include "platform/standin/SystemWindow.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kRewardFrames = TestAdvertView::kRewardSeconds * kFramesPerSecond;
constexpr Color kSlate = Color::Hex(0x3a445e);
constexpr Color kPale = Color::Hex(0xaab4cf);
constexpr Color kAmber = Color::Hex(0xffd25e);

struct FormatNames {
  const char* format;
  const char* caption;
};
/// By `FullScreenFormat`.
constexpr FormatNames kNames[] = {
    {"Aoa", "App-open advert"}, {"Inter", "Interstitial advert"}, {"Reward", "Rewarded advert"}};

}  // namespace

void TestAdvertView::Show(TestAdvert advert) {
  WhenUncovered([advert = std::move(advert)] {
    SystemWindow::Open("Advert", SystemWindow::kInk,
                       [advert](SceneObject& window) { window.Add<TestAdvertView>(advert).Build(window); });
    // Called once `Open` has returned, so the window is complete when the owner hears of it.
    advert.onOpened();
  });
}

void TestAdvertView::Build(SceneObject& window) {
  // `kNames` has to keep the order of `FullScreenFormat`, whose value is the index.
  const FormatNames& names = kNames[static_cast<int>(advert_.format)];
  window.Add<AdvertOnScreen>(names.format);

  SceneObject& badge = SystemWindow::AddCard(window, "Badge", {300, 100}, kAmber);
  badge.SetAnchor({0, 1}).SetLocalPosition({210, -130});
  SystemWindow::AddLabel(badge, "label", "Test advert", {260, 80}, 48, SystemWindow::kInk);

  // Works from the start, so a rewarded advert can be closed before its reward is earned.
  // `CloseAround` gives true just once, and so `onClosed` comes once.
  SceneObject& close = SystemWindow::AddButton(window, "close", "", {144, 144}, [self = Ref(this)] {
    if (SystemWindow::CloseAround(self->Object())) self->advert_.onClosed();
  });
  close.SetAnchor({1, 1}).SetLocalPosition({-132, -130}).Get<Image>()->color = kSlate;
  close.AddChild("Cross").SetSize({72, 72}).Add<Image>("AD/cross");

  SceneObject& card = SystemWindow::AddCard(window, "Card", {960, 1240}).SetLocalPosition({0, 20});
  card.AddChild("Poster", Vec2(0, 260)).SetSize({880, 640}).Add<Image>("AD/poster");
  SystemWindow::AddLabel(card, "title", names.caption, {840, 110}, 84, SystemWindow::kInk).SetLocalPosition({0, -160});
  SystemWindow::AddLabel(card, "message", "This is a test advert in place of one from " + advert_.network + ".",
                         {720, 140}, 46, SystemWindow::kMutedInk)
      .SetLocalPosition({0, -300});
  // A click leaves the window open, so it can be repeated.
  SystemWindow::AddButton(card, "visit", "Try a click", {560, 144}, advert_.onClicked).SetLocalPosition({0, -490});

  if (advert_.format == FullScreenFormat::Rewarded) BuildRewardCount(window);
}

void TestAdvertView::BuildRewardCount(SceneObject& window) {
  countdown_ =
      SystemWindow::AddLabel(window, "countdown", "", {800, 80}, 56, kPale).SetLocalPosition({0, -690}).Get<Text>();
  SceneObject& track = window.AddChild("Track", Vec2(0, -765)).SetSize({720, 14});
  track.Add<ColorRect>(kSlate);
  SceneObject& fill = track.AddChild("Fill");
  fill.Add<ColorRect>(kAmber);
  progress_ = track.Add<Slider>(fill);
  // Set before `ShowCount`, which works out its text from it.
  framesToReward_ = kRewardFrames;
  ShowCount();
}

void TestAdvertView::OnFrame() {
  // At zero there is nothing left to count, which keeps the reward from coming twice. The code
  // below needs the widgets that `BuildRewardCount` made.
  if (framesToReward_ == 0) return;
  --framesToReward_;
  progress_->SetValue(1 - static_cast<float>(framesToReward_) / kRewardFrames);
  // The text changes on whole seconds only: it says 2 s from 2 * `kFramesPerSecond` frames left
  // until just one second's worth remains, while the bar moves every frame.
  if (framesToReward_ % kFramesPerSecond == 0) ShowCount();
  // Comes last, when the bar is full and the text already says that the reward is earned.
  if (framesToReward_ == 0) advert_.onRewarded();
}

void TestAdvertView::ShowCount() {
  const int seconds = framesToReward_ / kFramesPerSecond;
  countdown_->text = seconds > 0 ? fmt::format("Reward in {} s", seconds) : "Reward earned";
}

}  // namespace platform
