/*
 * Reads whole files, and replaces one by writing a complete copy beside it and renaming that over
 * the old.
 */
#include "engine/store/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

bool WriteAndSync(const std::string& file, std::string_view content) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  // `fflush` hands the C library's buffer to the system and `fsync` brings it to the disk. Without
  // both, the rename could outlive the content.
  const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size() && std::fflush(out) == 0 &&
                       fsync(fileno(out)) == 0;
  // Closes first, so that a failed write doesn't leak the file.
  return std::fclose(out) == 0 && written;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  // Fewer bytes than the size just asked for count as a failure, not as a shorter text.
  if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return content;
}

void ReplaceFile(const std::string& file, std::string_view content) {
  // In the same folder, since a rename can't cross file systems.
  const std::string fresh = file + ".new";
  if (!WriteAndSync(fresh, content) || std::rename(fresh.c_str(), file.c_str()) != 0) {
    // Kept because `unlink` may overwrite `errno`.
    const int cause = errno;
    unlink(fresh.c_str());
    throw std::system_error(cause, std::generic_category(), "can't write " + file);
  }
  // The rename itself survives a power cut only once the folder is synced.
  if (const int folder = open(std::filesystem::path(file).parent_path().c_str(), O_RDONLY); folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

}  // namespace engine
