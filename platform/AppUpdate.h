#pragma once

#include <memory>

namespace platform {

enum class UpdateError { None = 0, Unknown = 2, Unavailable = 4 };
enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable };
enum class UpdateType { Flexible, Immediate };

struct UpdateOptions {
  UpdateType type = UpdateType::Flexible;
  bool allowAssetPackDeletion = false;
};

struct UpdateInfo {
  UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
  bool immediateAllowed = false;
  bool flexibleAllowed = false;
};

/// A question to the store. The client fills it in on the main thread.
struct UpdateInfoRequest {
  bool isDone = false;
  UpdateError error = UpdateError::None;
  UpdateInfo info;
};

/// An update under way. The client keeps it up to date on the main thread.
struct UpdateRequest {
  bool isDone = false;
  /// From 0 to 1.
  float downloadProgress = 0;
};

/// The app store's in-app update client.
class AppUpdate {
 public:
  virtual ~AppUpdate() = default;

  /// Only an Android phone has the service.
  virtual bool IsSupported() const = 0;
  virtual std::shared_ptr<const UpdateInfoRequest> GetAppUpdateInfo() = 0;
  virtual std::shared_ptr<const UpdateRequest> StartUpdate(const UpdateInfo& info, UpdateOptions options) = 0;
};

}  // namespace platform
