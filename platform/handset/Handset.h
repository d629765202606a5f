#pragma once

#include <string>

namespace platform {

/// What the game runs on.
class Handset {
 public:
  virtual ~Handset() = default;

  virtual bool IsPhone() const = 0;
  /// On a phone it names the API level, as in "Android OS 13 / API-33".
  virtual std::string OperatingSystem() const = 0;
};

}  // namespace platform
