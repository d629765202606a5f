/*
 * Dresses the home in the skin in use, starts the baby's noises, and plays the reunion on
 * `GameDoneSignal`: a camera close-up, the win animation and the flush at once, then fireworks
 * from a routine.
 */
#include "Scripts/Gameplay/Character/Toilet/Toilet.h"

#include "Scripts/Data/Skins.h"
#include "Scripts/Gameplay/BoardContext.h"

namespace Gameplay::Character::Toilet {

namespace {

constexpr float kCloseUpSize = 2;
constexpr float kReunionSeconds = 3.1f;

}  // namespace

void Toilet::OnStart() {
  animHelper->ShowAnim(Anim::IdleAnimName, true);
  Bus().AddObserver(Topic::GameDoneSignal, {this, &Toilet::ToiletAction});
  animHelper->SetCharSkin(std::to_string(Data::Skins::Current(LimitedRewardType::Toilet)));
  toiletMonsterSound->PlayMonsterSound();
}

void Toilet::OnDestroy() { Bus().RemoveObserver(Topic::GameDoneSignal, {this, &Toilet::ToiletAction}); }

void Toilet::ToiletAction() {
  // The signal announces losses too, and those have no reunion.
  if (IsLost()) return;
  Bus().Notify(Topic::ZoomCamToPositionSignal,
               Signals::ZoomCamToPositionSignal{.toPosition = Position(), .orthoSize = kCloseUpSize});
  animHelper->ShowAnim(Anim::WinAnimName, false);
  StartRoutine(PlayFireworks());
  toiletMonsterSound->StopToiletMonsterSound();
  PlayIfSoundOn(*flushToiletSound);
}

engine::Routine Toilet::PlayFireworks() {
  // Holds the fireworks and the win sound back for 3.1 seconds after the win animation starts.
  co_await engine::Seconds(kReunionSeconds);
  fireWorkFx->Play();
  PlayWinSound();
}

}  // namespace Gameplay::Character::Toilet
