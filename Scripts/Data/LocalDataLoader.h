#pragma once

#include "engine/scene/Component.h"

namespace Data {

/// Loads the user record, and saves it whenever the player may not come back. It comes first in the first scene.
class LocalDataLoader : public engine::Component {
 public:
  static void LoadLocalData();
  static void SaveLocalData();

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override { SaveLocalData(); }
};

}  // namespace Data
