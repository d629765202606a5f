/*
 * Finds the program's version and folders, and frees the strings that SDL allocates as soon as
 * they are copied.
 */
#include "app/Installation.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include <filesystem>
#include <memory>

namespace app {

using SdlText = std::unique_ptr<char, void (*)(void*)>;

std::string Version() { return LUMBRIE_VERSION; }

std::string ShippedAssets() {
  if (const SdlText programDir{SDL_GetBasePath(), SDL_free}) {
    std::string installed = std::string(programDir.get()) + "../share/lumbrie/assets";
    // With an error code, a failed lookup counts as no directory instead of throwing, and the
    // source tree is used.
    std::error_code ignored;
    if (std::filesystem::is_directory(installed, ignored)) return installed;
  }
  return LUMBRIE_SOURCE_DIR "/assets";
}

std::string DefaultDataDir() {
  const SdlText folder{SDL_GetPrefPath("", "lumbrie"), SDL_free};
  if (!folder) throw std::runtime_error(std::string("can't use the data folder: ") + SDL_GetError());
  return folder.get();
}

}  // namespace app
