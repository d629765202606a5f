#pragma once

#include "platform/AppUpdate.h"
#include "sdk/Lib/Singleton.h"

namespace ZIRK {

/// Asks the app store once for a newer version, and starts an immediate update, or else a flexible one.
class UpdateManager : public Singleton<UpdateManager> {
 public:
  static constexpr char kTypeName[] = "UpdateManager";

 protected:
  /// Unlike the other singletons it tolerates a duplicate.
  void OnCreate() override { Object().KeepAcrossScenes(); }
  void OnStart() override;

 private:
  engine::Routine CheckForUpdate();
  engine::Routine StartImmediateUpdate(platform::UpdateInfo info);
  engine::Routine StartFlexibleUpdate(platform::UpdateInfo info);
};

}  // namespace ZIRK
