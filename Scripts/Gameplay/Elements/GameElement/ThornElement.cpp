/*
 * Adds up frame time to swap between up and down every three seconds, and sets the collider and
 * the animation from that state each frame.
 */
#include "Scripts/Gameplay/Elements/GameElement/ThornElement.h"

#include "engine/core/Application.h"

namespace GamePlay::Elements::GameElement {

namespace {

constexpr double kTurnSeconds = 3;

}  // namespace

void ThornElement::OnFrame() {
  col->SetEnabled(isActive_);
  animHelper->ShowAnim(isActive_ ? "Up" : "Down", false);
  timer_ += engine::App().DeltaTime();
  if (timer_ >= kTurnSeconds) ChangeStateThorn();
}

void ThornElement::ChangeStateThorn() {
  isActive_ = !isActive_;
  // What a frame ran over is dropped: 3.02 seconds also restarts from 0.
  timer_ = 0;
}

}  // namespace GamePlay::Elements::GameElement
