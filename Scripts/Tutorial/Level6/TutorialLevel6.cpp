/*
 * Closes in on the dog of the live hole element, lets it attack for a moment with a looping sound,
 * then returns it to idle, zooms back and hides the tutorial. The routine and `OnHide` both stop
 * the sound through one flag, so it ends even if the show is cut short.
 */
#include "Scripts/Tutorial/Level6/TutorialLevel6.h"

#include "Scripts/Config/ConstCharAnimName.h"
#include "Scripts/Config/ConstSfxName.h"
#include "Scripts/Gameplay/Elements/GameElement/HoleElement.h"
#include "Scripts/Managers/Audio/AudioManager.h"
#include "engine/scene/SceneTree.h"

namespace Tutorial::Level6 {

using namespace engine;
using namespace Config;

using Managers::Audio::AudioManager;

constexpr Vec2 kAboveDog{0, 0.2f};
constexpr float kCloseUpSize = 1.5f;

void TutorialLevel6::OnStart() {
  auto* hole = Tree().FindLive<GamePlay::Elements::GameElement::HoleElement>();
  // `HideIfPassed` comes first, so a passed tutorial is hidden even on a board without a hole.
  // Without a hole there is no dog to look at, and no show starts.
  if (HideIfPassed(6) || !hole) return;
  dogTransform = hole->Object();
  dogAnimHelper = hole->GetDogAnimHelper();
  StartRoutine(Show());
}

Routine TutorialLevel6::Show() {
  FocusCameraOn(dogTransform->Position() + kAboveDog, kCloseUpSize);
  co_await Seconds(0.1f);
  AudioManager::Instance().LoopSFXByName(ConstSfxName::MonsterAttack);
  attackSounds_ = true;
  dogAnimHelper->ShowAnim(ConstCharAnimName::AttackAnimName, true);
  co_await Seconds(0.67f);
  StopAttackSound();
  co_await Seconds(0.14f);
  dogAnimHelper->ShowAnim(ConstCharAnimName::IdleAnimName, true);
  ZoomCameraBack();
  co_await Seconds(0.5f);
  Object().SetActive(false);
}

void TutorialLevel6::StopAttackSound() {
  // Taking the flag and clearing it in one step makes a second call harmless, such as the one from
  // `OnHide` after a full show. The instance check keeps a late hiding from asking for a manager
  // that is gone.
  if (std::exchange(attackSounds_, false) && AudioManager::HasInstance()) {
    AudioManager::Instance().StopSFXByName(ConstSfxName::MonsterAttack);
  }
}

}  // namespace Tutorial::Level6
