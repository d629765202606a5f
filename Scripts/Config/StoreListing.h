#pragma once

#include <string>

namespace Config {

/// Where the game's page in the app store is: the store's details address followed by the package identifier. A build
/// for another store ships another asset.
struct StoreListing {
  /// The packaged values, read once a run. Without them the game has no page to open.
  static const StoreListing& Asset();

  /// The page, or empty while either part is missing.
  std::string PageAddress() const;

  std::string detailsAddress;
  std::string packageIdentifier;
};

}  // namespace Config
