/*
 * Repeats the baby's noises in a routine that picks one of two at random, plays it and waits,
 * until it is stopped.
 */
#include "Scripts/Gameplay/Character/Toilet/ToiletMonsterSound.h"

#include "Scripts/Gameplay/BoardContext.h"

namespace Gameplay::Character::Toilet {

using namespace engine;

namespace {

constexpr float kPauseSeconds = 2;

}  // namespace

void ToiletMonsterSound::PlayMonsterSound() {
  // The setting is read only here; the running loop doesn't look at it again.
  if (IsSoundOn()) loop_ = StartRoutine(MakeNoises());
}

void ToiletMonsterSound::StopToiletMonsterSound() {
  Sounds().StopSFXByName(currentToiletMonsterSoundName_);
  loop_.Stop();
}

void ToiletMonsterSound::OnDestroy() {
  if (Managers::Audio::AudioManager::HasInstance()) StopToiletMonsterSound();
}

Routine ToiletMonsterSound::MakeNoises() {
  while (true) {
    currentToiletMonsterSoundName_ = App().Rng().Value() > 0.5f ? Sfx::RandomMonsterSound1 : Sfx::RandomMonsterSound2;
    Sounds().PlaySFXByName(currentToiletMonsterSoundName_);
    const AudioSource* noise = Sounds().GetSFXByName(currentToiletMonsterSoundName_);
    // A clip of 1.5 seconds gives a wait of 3.5. If no source is found, the wait is still 2
    // seconds, so the loop never spins without a pause.
    co_await Seconds((noise ? noise->Clip()->seconds : 0) + kPauseSeconds);
  }
}

}  // namespace Gameplay::Character::Toilet
