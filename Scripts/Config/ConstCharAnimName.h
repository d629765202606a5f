/*
 * Gives the animation names as compile-time C strings, so that callers share one spelling; Win and
 * Victory are two distinct names.
 */
#pragma once

namespace Config {

/// The animations of the characters' skeletons.
struct ConstCharAnimName {
  static constexpr const char* IdleAnimName = "Idle";
  static constexpr const char* LoseAnimName = "Lose";
  static constexpr const char* WinAnimName = "Win";
  static constexpr const char* VictoryAnimName = "Victory";
  static constexpr const char* MoveAnimName = "Move";
  static constexpr const char* AttackAnimName = "Attack";
};

}  // namespace Config
