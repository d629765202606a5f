#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The packaged files, by resource path plus ending. No path leads out of the asset folders.
/// Reach it with `App().Assets()`.
class Resources {
 public:
  explicit Resources(std::vector<std::string> folders) : folders_(std::move(folders)) {}

  /// The file or folder on disk, if there is one.
  std::optional<std::string> Locate(std::string_view path, std::string_view ending) const;
  /// The file's bytes. One that is missing is logged with its path.
  std::optional<std::string> Read(std::string_view path, std::string_view ending) const;
  /// The resource path of every file with this ending.
  std::vector<std::string> List(std::string_view ending) const;

 private:
  std::vector<std::string> folders_;
};

}  // namespace engine
