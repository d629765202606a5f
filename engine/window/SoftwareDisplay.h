#pragma once

#include "engine/draw/SoftwareTarget.h"
#include "engine/window/Display.h"

struct SDL_Window;

namespace engine {

/// Draws in memory and copies the frame to the window.
class SoftwareDisplay : public Display {
 public:
  /// Throws if the window can't be drawn into.
  explicit SoftwareDisplay(SDL_Window* window);

  Target& GetTarget() override { return target_; }
  Vec2 Size() override;
  void SetView(const PixelBox& view) override { view_ = view; }
  void Present() override;

 private:
  SDL_Window* window_;
  SoftwareTarget target_;
  PixelBox view_;
};

}  // namespace engine
