/*
 * Walks a character along its line and shows how the level ended. `MoveToLine` copies the points
 * and starts the walk, `OnFrame` advances towards one point at a time, and
 * `MoveToLastPointSucceed` erases the line and declares a win if it led to a toilet. Wins and
 * losses alike come back through `GameDoneSignal` to `GameDoneAction`.
 */
#include "Scripts/Gameplay/Character/Player/Player.h"

#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Gameplay/Character/Toilet/Toilet.h"
#include "Scripts/Gameplay/DrawMechanic/DrawLine.h"
#include "Scripts/Utils/ReObjPositionAfterLose.h"

namespace Gameplay::Character::Player {

using namespace engine;

namespace {

// The step is the same for every frame, whatever the frame's length: 4 units a second at one frame
// per physics step.
constexpr float kStepPerFrame = 4 * kPhysicsStepSeconds;
/// The baby is quieter while its parent is on the way.
constexpr float kCryVolumeWhileWalking = 0.5f;

// The baby picks one of two noises at random, so both are set.
void SetCryVolume(float volume) {
  Sounds().ControllSFXVolumeByName(Sfx::RandomMonsterSound1, volume);
  Sounds().ControllSFXVolumeByName(Sfx::RandomMonsterSound2, volume);
}

void StopWalkingSounds() {
  SetCryVolume(1);
  Sounds().StopSFXByName(Sfx::FootStep);
}

}  // namespace

void Player::OnStart() {
  Sounds().StopSFXByName(Sfx::FootStep);
  animHelper->ShowAnim(Anim::IdleAnimName, true);
  Bus().AddObserver(Topic::GameDoneSignal, {this, &Player::GameDoneAction});
}

void Player::OnDestroy() {
  MovePath.Kill();
  if (Managers::Audio::AudioManager::HasInstance()) StopWalkingSounds();
  Bus().RemoveObserver(Topic::GameDoneSignal, {this, &Player::GameDoneAction});
}

void Player::MoveToLine(std::span<const Vec2> listPoint, Toilet::Toilet* toilet) {
  currentToilet_ = toilet;
  TakePoints(listPoint);
  onMove_ = true;
  SetCryVolume(kCryVolumeWhileWalking);
  Sounds().LoopSFXByName(Sfx::FootStep);
  animHelper->ShowAnim(Anim::MoveAnimName, true);
}

void Player::TakePoints(std::span<const Vec2> listPoint) {
  // A copy is needed, since `EndOfLine` clears the drawn line.
  listPoint_.assign(listPoint.begin(), listPoint.end());
  lastPointChangeLookTowardSide_ = listPoint_.at(0);
}

// A frame never passes a point, so a densely drawn line is walked more slowly.
void Player::OnFrame() {
  if (!onMove_) return;
  // The end is handled on the frame after the last point is reached. With three points, the index
  // has then gone from 0 to 3, which is no longer a valid point to turn to.
  if (pointIndex_ == listPoint_.size()) return MoveToLastPointSucceed();
  TurnTowards(pointIndex_);
  const Vec2 target = listPoint_[pointIndex_];
  const Vec2 position = MoveTowards(Position(), target, kStepPerFrame);
  Object().SetPosition(position);
  if (position == target) ++pointIndex_;
}

void Player::TurnTowards(std::size_t index) {
  const Vec2 point = listPoint_.at(index);
  // The distance is measured from the last turn, not the last point, so small sideways steps add
  // up. Were the minimum 0.3, two steps of 0.2 would turn the figure at the second.
  if (std::abs(lastPointChangeLookTowardSide_.x - point.x) < Tuning().MinRangeToFlipAnim) return;
  Object().SetRotation(Facing(lastPointChangeLookTowardSide_, point));
  lastPointChangeLookTowardSide_ = point;
}

Vec3 Player::Facing(Vec2 from, Vec2 to) const { return Utils::ReObjPositionAfterLose::CaculateObjRotation(from, to); }

void Player::MoveToLastPointSucceed() {
  EndOfLine();
  // `EndOfLine` leaves the toilet set so that it can be tested here. Without one, the walker just
  // stands idle and can be picked up again.
  if (!currentToilet_) return;
  animHelper->Object().SetActive(false);
  EndLevel(GameState::Win);
}

void Player::EndOfLine() {
  StopWalkingSounds();
  onMove_ = false;
  animHelper->ShowAnim(Anim::IdleAnimName, true);
  IsTargeting = false;
  movingLine->Refresh();
  listPoint_.clear();
  pointIndex_ = 0;
}

void Player::StopPlayer() {
  EndOfLine();
  currentToilet_ = nullptr;
}

void Player::GameDoneAction() {
  Sounds().StopSFXByName(Sfx::FootStep);
  if (IsBonusLevel()) {
    animHelper->ShowAnim(Anim::IdleAnimName, true);
    fireWorkFx->Play();
    PlayWinSound();
  } else {
    animHelper->Object().SetActive(false);
  }
  Vibrate(kGameDoneVibration);
  MovePath.Kill();
  if (IsLost()) {
    StopPlayer();
    // This must follow `StopPlayer`, which shows the idle animation.
    animHelper->ShowAnim(Anim::LoseAnimName, true);
  } else if (!IsBonusLevel()) {
    animHelper->ShowAnim(Anim::WinAnimName, true);
  }
}

}  // namespace Gameplay::Character::Player
