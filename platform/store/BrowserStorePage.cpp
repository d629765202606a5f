/*
 * Lets SDL open the address; a result other than zero is a failure, which is logged and not
 * returned.
 */
#include "platform/store/BrowserStorePage.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/Log.h"

namespace platform {

void BrowserStorePage::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace platform
