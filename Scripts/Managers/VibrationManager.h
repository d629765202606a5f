#pragma once

#include "Scripts/Utils/Pattern/PersistentManager.h"

namespace Managers {

/// Vibrates the phone unless the player has switched that off.
class VibrationManager : public Utils::Pattern::PersistentManager<VibrationManager> {
 public:
  /// `strong` is in milliseconds.
  void Vibrating(int strong);

 protected:
  void OnStart() override;
};

}  // namespace Managers
