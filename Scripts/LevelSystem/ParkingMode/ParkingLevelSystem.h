#pragma once

#include "Scripts/LevelSystem/BoardBuilder.h"
#include "Scripts/Utils/Pattern/Singleton.h"

namespace LevelSystem::ParkingMode {

/// Builds the parking yard of the user record's `MaxLevelUnlockInNewMode`.
class ParkingLevelSystem : public BoardBuilder, public Utils::Pattern::Singleton<ParkingLevelSystem> {
 public:
  /// An item's template is this and its id.
  static constexpr const char* kItemFolder = "Parking/Prefabs/Item/";

  /// First loops a level number that is past the highest back to the start.
  void Regenerate() override;

 protected:
  void BuildLevel() override;
};

}  // namespace LevelSystem::ParkingMode
