#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a regular file, or nothing if it can't be read.
std::optional<std::string> ReadFile(const std::string& file);
/// Writes beside the file, syncs and renames, so that a kill at any moment leaves the old content or the new.
/// Throws when it fails, and the old file stays.
void ReplaceFile(const std::string& file, std::string_view content);

}  // namespace engine
