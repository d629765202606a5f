/*
 * Names the system from `apiLevel`, and grants a requested permission at once, noting each
 * request, repeats included.
 */
#include "platform/handset/LocalHandset.h"

namespace platform {

std::string LocalHandset::OperatingSystem() const {
  return apiLevel ? "Android OS / API-" + std::to_string(*apiLevel) + " (stand-in)" : "Linux";
}

void LocalHandset::Request(const std::string& permission) {
  requests.push_back(permission);
  granted.insert(permission);
}

}  // namespace platform
