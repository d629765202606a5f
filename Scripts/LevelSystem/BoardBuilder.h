#pragma once

#include <span>
#include <string>
#include <vector>

#include "Scripts/Gameplay/ILevelSystem.h"
#include "engine/scene/SceneTree.h"

namespace LevelSystem {

/// The base of both modes' level systems: it keeps the objects of the level in play.
class BoardBuilder : public Gameplay::ILevelSystem {
 public:
  /// A damaged row is logged and leaves the board empty, so that the player can still leave the level.
  void Generate() final;
  void Regenerate() override;
  void ClearLevel() override;

  /// In the order of creation.
  std::span<const engine::Ref<engine::SceneObject>> LevelGameObjects() const { return levelGameObjects_; }

 protected:
  /// Throws when the level's row can't be read.
  virtual void BuildLevel() = 0;
  /// Null, with a log line, when there is no such template.
  engine::SceneObject* Spawn(const std::string& path, const engine::Placement& placement = {});
  /// Most levels have none.
  void AddTutorial(const std::string& path);

 private:
  std::vector<engine::Ref<engine::SceneObject>> levelGameObjects_;
};

}  // namespace LevelSystem
