#pragma once

#include "app/Options.h"

namespace app {

/// One run of the game: an application with its stand-ins and templates. Its first frame loads the loading scene, so a
/// test can steer the stand-ins before that. Its end quits as closing the window does.
class Run {
 public:
  explicit Run(const Options& options);
  ~Run() { application_.Quit(); }

 private:
  engine::Application application_;
};

}  // namespace app
