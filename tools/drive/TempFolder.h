#pragma once

#include <string>

namespace drive {

/// A new, empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  /// Writes a file below the folder, making the folders on the way.
  void Write(const std::string& name, const std::string& content) const;
  /// Empty if there is no such file.
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace drive
