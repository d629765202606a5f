/*
 * Reads the two parts of the store page's address from the packaged asset and joins them on
 * request.
 */
#include "Scripts/Config/StoreListing.h"

#include "Scripts/Config/SettingsAsset.h"
#include "Scripts/Utils/JsonReading.h"

namespace Config {
namespace {

using Utils::JsonReading::ReadMember;

StoreListing ReadStoreListing(const engine::Json& json) {
  StoreListing listing;
  ReadMember(json, "detailsAddress", listing.detailsAddress);
  ReadMember(json, "packageIdentifier", listing.packageIdentifier);
  return listing;
}

}  // namespace

const StoreListing& StoreListing::Asset() { return SettingsAsset("StoreListing", ReadStoreListing); }

std::string StoreListing::PageAddress() const {
  if (detailsAddress.empty() || packageIdentifier.empty()) return {};
  // Nothing is put between the parts, so detailsAddress must itself end with whatever separates
  // them.
  return detailsAddress + packageIdentifier;
}

}  // namespace Config
