#pragma once

#include "app/Run.h"
#include "tests/support/Sandbox.h"
#include "tools/drive/Driver.h"

namespace testing_support {

/// The whole game, played through the driver.
class Game : public Sandbox, protected drive::Driver {
 protected:
  /// Quits the run before, if there is one. The loading scene comes with the first frame.
  void Launch(bool offline = false) {
    run.reset();
    run.emplace(app::Options{.application = Options(), .offline = offline});
  }

  std::optional<app::Run> run;
};

}  // namespace testing_support
