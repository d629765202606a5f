#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace LevelSystem::Maze {

/// One cell of the maze, with a wall on any of its four edges.
class MazeCell : public engine::Component {
 public:
  /// Top, right, bottom, left.
  std::array<engine::Ref<engine::SceneObject>, 4> edges;

  void SetActive(const std::array<bool, 4>& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i) edges[i]->SetActive(flags[i]);
  }
};

}  // namespace LevelSystem::Maze
