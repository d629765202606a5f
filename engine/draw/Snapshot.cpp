/*
 * Renders the current run into a bitmap in memory, then gives it out as a PNG or as single pixels.
 */
#include "engine/draw/Snapshot.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/draw/Renderer.h"
#include "engine/draw/SoftwareTarget.h"

namespace engine {

struct Snapshot::State {
  // Must stay above the renderer, which keeps a reference to it: members are destroyed in reverse
  // order.
  SoftwareTarget target;
  Renderer renderer{target, Renderer::Mode::Exact};
};

// Begin gives the frame the size that Draw later reads back from it.
Snapshot::Snapshot(int width, int height) : state_(std::make_unique<State>()) { state_->target.Begin(width, height); }

Snapshot::~Snapshot() = default;

void Snapshot::Draw() { state_->renderer.Draw(state_->target.Frame().Width(), state_->target.Frame().Height()); }

void Snapshot::SavePng(const std::string& file) const {
  if (IMG_SavePNG(state_->target.Frame().Surface(), file.c_str()) != 0) {
    throw std::runtime_error("can't write " + file + ": " + IMG_GetError());
  }
}

Color Snapshot::Pixel(int x, int y) const {
  const Bitmap& frame = state_->target.Frame();
  if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) throw std::out_of_range("no such pixel");
  // The first channel is the lowest byte and opacity the highest: 0xff000000 gives {0, 0, 0, 1}.
  const auto channel = [&](int shift) { return static_cast<float>(frame.Row(y)[x] >> shift & 0xff) / 255; };
  return {channel(0), channel(8), channel(16), channel(24)};
}

}  // namespace engine
