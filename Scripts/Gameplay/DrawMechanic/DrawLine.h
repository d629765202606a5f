#pragma once

#include <string_view>
#include <vector>

#include "Scripts/Gameplay/Character/Player/Player.h"
#include "engine/draw/LineRenderer.h"
#include "engine/physics/Physics.h"

namespace Gameplay::DrawMechanic {

/// One character's line: it accepts or refuses each point, and hands them all to the character. Its object also
/// carries the `LineRenderer`.
class DrawLine : public engine::Component {
 public:
  /// Erases the line, and forgets its character and its target.
  void Refresh();
  /// Whether the point was accepted.
  bool AddPoint(engine::Vec2 point);
  /// Refuses a point too near the last one, or behind something that may not be drawn over. An empty line takes any.
  bool CanAddPoint(engine::Vec2 point);
  bool IsEmpty() const { return lineRenderer_->points.empty(); }
  engine::Vec2 LastPoint() const { return IsEmpty() ? engine::Vec2(0) : lineRenderer_->points.back(); }

  void SetPlayer(Character::Player::Player& player) { currentPlayer_ = player; }
  void SetTarget(Character::Toilet::Toilet& toilet);
  /// Sends the character, if one is set, on its way.
  void SetPlayerMove();

  /// To the colour of the house in use.
  void ChangeLineColor();
  void SetSize(float size) { lineRenderer_->width = size; }
  /// Of six hexadecimal digits.
  static engine::Color ParseColor(std::string_view hex);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ClearLineOnGameDone() { Refresh(); }
  bool CheckDrawOverElement(engine::Vec2 origin, engine::Vec2 direction, float length);
  engine::Routine StopDrawingSound();

  engine::Ref<engine::LineRenderer> lineRenderer_;
  engine::Ref<Character::Player::Player> currentPlayer_;
  engine::Ref<Character::Toilet::Toilet> currentToilet_;
  /// Kept only for its storage.
  std::vector<engine::RayHit> hits_;
  engine::RoutineHandle coroutineSound_;
};

}  // namespace Gameplay::DrawMechanic
