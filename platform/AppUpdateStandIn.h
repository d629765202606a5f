#pragma once

#include <vector>

#include "platform/AppUpdate.h"

namespace platform {

/// A desktop has no store to update from. The public members make it a phone, with or without an update waiting.
class AppUpdateStandIn : public AppUpdate {
 public:
  bool isPhone = false;
  UpdateError error = UpdateError::None;
  UpdateInfo waiting;
  std::vector<UpdateType> started;

  bool IsSupported() const override { return isPhone; }
  std::shared_ptr<const UpdateInfoRequest> GetAppUpdateInfo() override;
  std::shared_ptr<const UpdateRequest> StartUpdate(const UpdateInfo& info, UpdateOptions options) override;
};

}  // namespace platform
