/*
 * Shows the frame that was drawn in memory by copying it onto SDL's window surface. The surface is
 * asked for anew at each use, because SDL replaces it when the window changes size and a kept
 * pointer would go stale.
 */
#include "engine/window/SoftwareDisplay.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

SoftwareDisplay::SoftwareDisplay(SDL_Window* window) : window_(window) {
  // X11 takes the pixels directly. Left to itself, SDL would pass them through an emulated graphics card.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) throw std::runtime_error(std::string("can't draw the window: ") + SDL_GetError());
}

Vec2 SoftwareDisplay::Size() {
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  return surface ? Vec2(surface->w, surface->h) : Vec2(0);
}

void SoftwareDisplay::Present() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // Top, bottom, left and right of the view. In a surface 120 wide with a view from 10 to 110,
  // both side bars are 10 wide.
  const SDL_Rect bars[] = {{0, 0, surface->w, view_.top},
                           {0, view_.bottom, surface->w, surface->h - view_.bottom},
                           {0, 0, view_.left, surface->h},
                           {view_.right, 0, surface->w - view_.right, surface->h}};
  SDL_FillRects(surface, bars, static_cast<int>(std::size(bars)), SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_Rect to{view_.left, view_.top, view_.Width(), view_.Height()};
  // The frame's pixels replace the window's whatever their alpha.
  SDL_SetSurfaceBlendMode(target_.Frame().Surface(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(target_.Frame().Surface(), nullptr, surface, &to);
  SDL_UpdateWindowSurface(window_);
}

}  // namespace engine
