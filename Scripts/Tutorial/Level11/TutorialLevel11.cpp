/*
 * Plays a short scripted scene in one coroutine: the camera closes in on the first gate, the
 * character walks there and vanishes, the camera moves to the second gate, and the character
 * reappears and walks on. Each walk is a tween that the routine waits out, so the steps run
 * strictly one after the other. The scene starts only if `HideIfPassed(11)` returns false.
 */
#include "Scripts/Tutorial/Level11/TutorialLevel11.h"

#include "Scripts/Config/ConstCharAnimName.h"
#include "Scripts/Config/ConstSignalName.h"
#include "Scripts/Data/Skins.h"
#include "Scripts/Data/UserLocalData.h"
#include "Scripts/Signals/Signals.h"

namespace Tutorial::Level11 {

using namespace engine;
using namespace Config;

constexpr float kCloseUpSize = 1;

void ToiletManForTut::OnStart() {
  animHelper->ShowAnim(ConstCharAnimName::IdleAnimName, true);
  animHelper->SetCharSkin(std::to_string(Data::Skins::Current(LimitedRewardType::Toilet)));
}

void TutorialLevel11::OnStart() {
  if (!HideIfPassed(11)) StartRoutine(Show());
}

Routine TutorialLevel11::Show() {
  SceneObject& character = toiletMan->Object();
  FocusCameraOn(firstTeleportGatePoint, kCloseUpSize);
  co_await Seconds(1);
  co_await WalkTo(firstTeleportGatePoint, 1.5f);
  co_await Seconds(0.3f);
  if (!Data::UserLocalData::Instance().SettingData.IsSoundNotActive) teleportSFX->Play();
  character.SetActive(false);
  co_await Seconds(0.2f);
  Utils::Pattern::Observer::Instance().Notify(
      ConstSignalName::ZoomCamToPositionSignal,
      Signals::ZoomCamToPositionSignal{.toPosition = secondTeleportGatePoint, .orthoSize = kCloseUpSize});
  co_await Seconds(1.5f);
  // Moved while inactive, so the character is not seen jumping from one gate to the other.
  character.SetPosition(secondTeleportGatePoint);
  character.SetActive(true);
  co_await Seconds(0.5f);
  co_await WalkTo(movingDownPoint, 1);
  co_await Seconds(1);
  ZoomCameraBack();
  character.SetActive(false);
}

Routine TutorialLevel11::WalkTo(Vec2 point, float seconds) {
  currentTween = TweenPosition(toiletMan->Object(), point, seconds);
  // Watches the tween itself instead of counting `seconds`. The lambda reads the member, so walks
  // must not overlap: a second one would replace the tween that the first is waiting for.
  co_await Until([this] { return !currentTween.IsActive(); });
}

}  // namespace Tutorial::Level11
