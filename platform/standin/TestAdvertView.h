#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "platform/FullScreenFormat.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace platform {

/// A full-screen test advert to show. The callbacks come on the main thread, and none may be empty.
struct TestAdvert {
  std::string network;
  FullScreenFormat format = FullScreenFormat::Interstitial;
  std::function<void()> onOpened;
  std::function<void()> onClicked;
  /// Once, for a rewarded advert that has been on the screen for `TestAdvertView::kRewardSeconds`.
  std::function<void()> onRewarded;
  std::function<void()> onClosed;
};

/// What a network's stand-in shows for a full-screen advert: the window "Advert" with the buttons "close" and "visit".
class TestAdvertView : public engine::Component {
 public:
  static constexpr int kRewardSeconds = 3;

  /// Opens at the end of the frame, or as soon after as nothing else covers the game.
  static void Show(TestAdvert advert);

  explicit TestAdvertView(TestAdvert advert) : advert_(std::move(advert)) {}

 protected:
  void OnFrame() override;

 private:
  void Build(engine::SceneObject& window);
  void BuildRewardCount(engine::SceneObject& window);
  void ShowCount();

  TestAdvert advert_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Slider> progress_;
  int framesToReward_ = 0;
};

}  // namespace platform
