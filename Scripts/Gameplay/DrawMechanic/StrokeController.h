#pragma once

#include "Scripts/Gameplay/Character/Player/Player.h"
#include "Scripts/Gameplay/DrawMechanic/IDrawerController.h"
#include "engine/scene/SceneObject.h"

namespace Gameplay::DrawMechanic {

/// What both modes do with a finger: pick a free character up and draw its line. They differ in what a release means.
class StrokeController : public engine::Component, public IDrawerController {
 public:
  /// The characters' pick-up colliders.
  engine::LayerMask drawableCharacterLayer = 0;

  void OnTouchScreen(const Utils::TouchScreenModel* obj) override;
  /// The character at the point, unless it has its line already; or null.
  Character::Player::Player* GetNearlyPlayer(engine::Vec2 point) const;

 protected:
  /// Sends `TouchCharSignal`.
  virtual void AnnouncePickUp(Character::Player::Player& character) = 0;
  virtual void FinishLine(Character::Player::Player& character, DrawLine& line) = 0;

 private:
  void StartDraw(engine::Vec2 point);
  void OnDraw(engine::Vec2 point);
  void OnEndDraw();
  bool IsDrawing() const;

  engine::Ref<Character::Player::Player> currentPlayer_;
  engine::Ref<DrawLine> currentLine_;
};

}  // namespace Gameplay::DrawMechanic
