#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {

/// The screen as the player would see it, drawn into memory. It needs no display.
class Snapshot {
 public:
  Snapshot(int width, int height);
  ~Snapshot();

  /// Draws the current run's tree, scaled to the snapshot's size.
  void Draw();
  /// Throws if the file can't be written.
  void SavePng(const std::string& file) const;
  /// Counted from the top-left. Throws outside the picture.
  Color Pixel(int x, int y) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
