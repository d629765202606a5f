/*
 * Makes a folder of its own for each object and deletes it with everything inside at destruction.
 */
#include "tools/drive/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/store/Files.h"

namespace drive {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "lumbrie-XXXXXX") {
  // mkdtemp writes the final name over the X's, in the string's own buffer.
  if (!mkdtemp(path_.data())) throw std::runtime_error("can't make a temporary folder");
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& content) const {
  const auto file = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// A file that can't be read gives the same empty string as an empty one.
std::string TempFolder::Read(const std::string& name) const {
  return engine::ReadFile(path_ + "/" + name).value_or("");
}

}  // namespace drive
