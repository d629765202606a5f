#pragma once

namespace Gameplay {

/// Builds and clears the boards of one mode.
class ILevelSystem {
 public:
  virtual ~ILevelSystem() = default;

  /// Builds the board of the current level.
  virtual void Generate() = 0;
  /// Clears the board, then builds it again.
  virtual void Regenerate() = 0;
  virtual void ClearLevel() = 0;
};

}  // namespace Gameplay
