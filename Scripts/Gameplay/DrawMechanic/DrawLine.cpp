/*
 * Grows a character's line point by point and later sends the character along it. `AddPoint` keeps
 * a point only if `CanAddPoint` finds it far enough from the last one and both edges of the new
 * stretch clear. `SetPlayerMove`, called directly or by `AllMonsterTargetedDoorSignal`, hands over
 * the points and the target.
 */
#include "Scripts/Gameplay/DrawMechanic/DrawLine.h"

#include <array>

#include "Scripts/Data/Skins.h"
#include "Scripts/Gameplay/BoardContext.h"
#include "Scripts/Gameplay/Character/Toilet/Toilet.h"
#include "Scripts/Gameplay/Elements/IElement.h"

namespace Gameplay::DrawMechanic {

using namespace engine;

namespace {

/// By house skin.
constexpr std::array colorList{"963a0c", "fd6663", "fece4b", "542896", "6e64ff",
                               "65d8ff", "73c720", "ffad64", "69823f"};
/// The side checks begin this far ahead of the last point, so that a line can leave a wall it has come up against.
constexpr float kCheckLead = 1.f / 30;
constexpr float kShortestDirection = 0.00001f;
constexpr float kSoundLingerSeconds = 0.1f;

}  // namespace

void DrawLine::OnCreate() { lineRenderer_ = Object().Get<LineRenderer>(); }

void DrawLine::OnStart() {
  ChangeLineColor();
  SetSize(Tuning().lineWidth);
  Bus().AddObserver(Topic::GameDoneSignal, {this, &DrawLine::ClearLineOnGameDone});
  Bus().AddObserver(Topic::AllMonsterTargetedDoorSignal, {this, &DrawLine::SetPlayerMove});
}

void DrawLine::OnDestroy() {
  Bus().RemoveObserver(Topic::GameDoneSignal, {this, &DrawLine::ClearLineOnGameDone});
  Bus().RemoveObserver(Topic::AllMonsterTargetedDoorSignal, {this, &DrawLine::SetPlayerMove});
}

void DrawLine::Refresh() {
  lineRenderer_->points.clear();
  currentPlayer_ = nullptr;
  currentToilet_ = nullptr;
}

bool DrawLine::AddPoint(Vec2 point) {
  if (!CanAddPoint(point)) return false;
  lineRenderer_->points.push_back(point);
  return true;
}

bool DrawLine::CanAddPoint(Vec2 point) {
  if (IsEmpty()) return true;
  const Vec2 step = point - LastPoint();
  const float length = glm::length(step);
  if (length < Tuning().MaxRangeToAddLine) return false;
  // A step of almost no length gets a zero direction instead of a division by zero.
  const Vec2 direction = length > kShortestDirection ? step / length : Vec2(0);
  const Vec2 ahead = LastPoint() + direction * kCheckLead;
  // The direction turned a quarter left, scaled to half the width: for direction (1, 0) and width
  // 0.4 it is (0, 0.2), so the rays run 0.2 above and below the middle.
  const Vec2 toLeftEdge = Vec2(-direction.y, direction.x) * (lineRenderer_->width / 2);
  return CheckDrawOverElement(ahead + toLeftEdge, direction, length) &&
         CheckDrawOverElement(ahead - toLeftEdge, direction, length);
}

bool DrawLine::CheckDrawOverElement(Vec2 origin, Vec2 direction, float length) {
  App().World().RaycastAll(origin, direction, length, hits_);
  for (const RayHit& hit : hits_) {
    const auto* element = hit.collider->Object().Get<Elements::IElement>();
    if (element && !element->CanDrawOver()) return false;
  }
  // Each clear check puts off the end of the drawing sound by another 0.1 seconds. When the finger
  // rests or is blocked, nothing restarts the wait and the sound stops.
  coroutineSound_.Stop();
  coroutineSound_ = StartRoutine(StopDrawingSound());
  return true;
}

Routine DrawLine::StopDrawingSound() {
  co_await Seconds(kSoundLingerSeconds);
  Sounds().StopSFXByName(Sfx::Draw);
}

void DrawLine::SetTarget(Character::Toilet::Toilet& toilet) { currentToilet_ = toilet; }

void DrawLine::SetPlayerMove() {
  // A line that has no character ignores the signal.
  if (currentPlayer_) currentPlayer_->MoveToLine(lineRenderer_->points, currentToilet_.Get());
}

void DrawLine::ChangeLineColor() {
  const auto house = static_cast<std::size_t>(Data::Skins::Current(LimitedRewardType::LineColor));
  // The list has nine colours, so skin 9 or above takes the first one.
  lineRenderer_->color = ParseColor(colorList[house < colorList.size() ? house : 0]);
}

Color DrawLine::ParseColor(std::string_view hex) {
  return Color::Parse(std::string("#").append(hex)).value_or(Color{});
}

}  // namespace Gameplay::DrawMechanic
