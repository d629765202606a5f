/*
 * Lists resource paths by walking each asset folder with its subfolders, in the order of the
 * folders but otherwise unsorted.
 */
#include <filesystem>

#include "engine/resources/Resources.h"

namespace engine {

std::vector<std::string> Resources::List(std::string_view ending) const {
  std::vector<std::string> paths;
  for (const std::string& folder : folders_) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator file(folder, error), end; file != end; file.increment(error)) {
      // Compares the last ending only: `a.b.json` gives `a.b`.
      if (file->path().extension() == ending)
        paths.push_back(file->path().lexically_relative(folder).replace_extension());
    }
  }
  return paths;
}

}  // namespace engine
