#pragma once

#include <string>

namespace platform {

/// The permissions that the user grants while the game runs.
class Permissions {
 public:
  virtual ~Permissions() = default;

  virtual bool IsGranted(const std::string& permission) const = 0;
  /// Returns without waiting for the answer.
  virtual void Request(const std::string& permission) = 0;
};

}  // namespace platform
