/*
 * Finds, reads and lists the files under the asset folders. `Read` goes through `Locate`, so the
 * same path checks hold for it; folders are searched in order and the first match wins.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/store/Files.h"

namespace engine {

std::optional<std::string> Resources::Locate(std::string_view path, std::string_view ending) const {
  const std::filesystem::path relative = std::string(path).append(ending);
  // Compares whole parts of the path, so `a..b` is allowed and `a/../b` is not.
  const bool escapes = relative.is_absolute() || std::ranges::count(relative, "..") > 0;
  if (escapes || path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  for (const std::string& folder : folders_) {
    std::error_code ignored;
    if (std::filesystem::exists(folder / relative, ignored)) return (folder / relative).string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path, std::string_view ending) const {
  const auto file = Locate(path, ending);
  auto content = file ? ReadFile(*file) : std::nullopt;
  if (!content) Log::Error("The asset {}{} is missing", path, ending);
  return content;
}

std::vector<std::string> Resources::List(std::string_view ending) const {
  std::vector<std::string> paths;
  for (const std::string& folder : folders_) {
    std::error_code error;
    // A folder that can't be opened gives nothing, as the iterator then starts at its end.
    for (std::filesystem::recursive_directory_iterator file(folder, error), end; file != end; file.increment(error)) {
      // `extension` includes the dot, so `ending` must too.
      if (file->path().extension() == ending) {
        paths.push_back(file->path().lexically_relative(folder).replace_extension());
      }
    }
  }
  return paths;
}

}  // namespace engine
