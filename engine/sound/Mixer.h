#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace engine {

struct AudioClip {
  std::string path;
  float seconds = 0;
  /// The sound library's copy of the samples; 0 when there is no output.
  unsigned buffer = 0;
};

/// The sound output and the clips loaded for it. With no device the game is silent and otherwise the same.
/// Reach it with `App().Sound()`.
class Mixer {
 public:
  static constexpr int kLoopbackRate = 44100;

  explicit Mixer(SoundOutput output);
  ~Mixer();

  /// The Ogg file of that resource path. One that is missing or malformed is logged once and gives null.
  std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
  /// With `SoundOutput::Loopback`: the next `seconds` of the mix, in mono.
  std::vector<float> Listen(float seconds);

 private:
  friend class Application;
  void SetPaused(bool paused);

  struct Output;
  std::unique_ptr<Output> output_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
