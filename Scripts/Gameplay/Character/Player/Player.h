#pragma once

#include <span>
#include <vector>

#include "Scripts/Utils/AnimHelper.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace Gameplay::DrawMechanic {
class DrawLine;
}
namespace Gameplay::Character::Toilet {
class Toilet;
}

namespace Gameplay::Character::Player {

/// The walker of the maze: it follows its line point by point, and wins at the end of one that leads home.
class Player : public engine::Component {
 public:
  engine::Ref<DrawMechanic::DrawLine> movingLine;
  /// Its object is the visible figure.
  engine::Ref<Utils::AnimHelper> animHelper;
  /// For the end of a bonus level.
  engine::Ref<engine::ParticleSystem> fireWorkFx;
  /// It has been given its line, and can't be picked up.
  bool IsTargeting = false;
  /// The path tween of a character that walks its line by tween. It stops where it is when the game ends or it goes.
  engine::Tween MovePath;

  /// Sets off along the points, of which there is at least one. `toilet` is where they lead, or null.
  virtual void MoveToLine(std::span<const engine::Vec2> listPoint, Toilet::Toilet* toilet);
  /// Stops where it is, and erases its line.
  void EndOfLine();
  /// The same, and it is no longer bound for home.
  void StopPlayer();

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void TakePoints(std::span<const engine::Vec2> listPoint);
  /// Faces that point of the line, unless it is nearly in line with the last turn.
  void TurnTowards(std::size_t index);
  virtual engine::Vec3 Facing(engine::Vec2 from, engine::Vec2 to) const;

 private:
  void GameDoneAction();
  void MoveToLastPointSucceed();

  std::vector<engine::Vec2> listPoint_;
  engine::Ref<Toilet::Toilet> currentToilet_;
  engine::Vec2 lastPointChangeLookTowardSide_{0};
  std::size_t pointIndex_ = 0;
  bool onMove_ = false;
};

}  // namespace Gameplay::Character::Player
