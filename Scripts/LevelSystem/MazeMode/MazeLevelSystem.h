#pragma once

#include <string>
#include <vector>

#include "Scripts/LevelSystem/BoardBuilder.h"
#include "Scripts/LevelSystem/MazeMode/MazeModeLevelData.h"
#include "Scripts/Utils/Pattern/Singleton.h"

namespace LevelSystem::MazeMode {

/// Builds the maze of the user record's `CurrentLevel`.
class MazeLevelSystem : public BoardBuilder, public Utils::Pattern::Singleton<MazeLevelSystem> {
 public:
  static constexpr const char* kCellPath = "Maze/Tilemap/cell";
  /// An element's template is this and its id.
  static constexpr const char* kElementFolder = "Maze/LevelObjectives/";
  /// The element ids that are teleports, listed in `TeleportGates` for the pairing.
  const std::vector<std::string> TeleportIDs{"teleport_1", "teleport_2", "teleport_3", "teleport_4"};

  /// Also snaps the camera back to its default view.
  void ClearLevel() override;

 protected:
  void BuildLevel() override;

 private:
  void CreateCell(const CellData& cell);
  void CreateElement(const ElementData& element);
  void FillWithCoins(const MazeModeLevelData& level);
};

}  // namespace LevelSystem::MazeMode
