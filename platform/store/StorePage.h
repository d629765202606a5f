#pragma once

#include <string>

namespace platform {

/// Takes the player out of the game, to a page of the app store.
class StorePage {
 public:
  virtual ~StorePage() = default;

  /// A failure is logged.
  virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
