#pragma once

#include "engine/scene/SceneObject.h"

/// What is drawn over what on the board, from the back to the front.
namespace scenes::Order {

inline constexpr int kBackdrop = -100;
inline constexpr int kYardBackdrop = -90;
inline constexpr int kBoardShadow = -80;
inline constexpr int kFloor = -70;
/// What lies flat, and a line is drawn on.
inline constexpr int kGround = -60;
/// A tutorial's marks.
inline constexpr int kGuide = -20;
inline constexpr int kLine = -10;
/// What stands in a cell.
inline constexpr int kProp = 0;
inline constexpr int kHedgeOutline = 10;
inline constexpr int kHedge = 11;
inline constexpr int kBlock = 12;
inline constexpr int kHouse = 20;
inline constexpr int kResident = 21;
/// The walker and the monsters.
inline constexpr int kFigure = 30;
inline constexpr int kFlying = 40;
inline constexpr int kEffect = 90;

}  // namespace scenes::Order

/// The board's physics layers.
namespace scenes::Layer {

/// Elements that can be walked onto.
inline constexpr int kDefault = 0;
/// What stops a projectile or a box.
inline constexpr int kSolid = 1;
/// Where a finger picks a character up.
inline constexpr int kDrawableCharacter = 2;
inline constexpr int kToilet = 3;
/// A character's obstacle area.
inline constexpr int kFeet = 4;
/// A monster's area for meeting other monsters.
inline constexpr int kMonsterBody = 5;

}  // namespace scenes::Layer
