/*
 * Starts the application, runs one frame, then passes each stdin line to the driver until input
 * ends.
 */
#include <iostream>

#include "app/Run.h"
#include "tools/drive/Driver.h"
#include "tools/drive/TempFolder.h"

int main(int argc, char** argv) {
  try {
    auto options = app::ParseOptions(app::Program::Driver, argc, argv);
    if (!options) return 0;
    // A test run must never touch the player's own saved game.
    std::optional<drive::TempFolder> scratch;
    // Declared before `run`, `scratch` is destroyed after it, so the folder outlasts the run.
    if (options->application.dataDir.empty()) options->application.dataDir = scratch.emplace().Path();
    const app::Run run(*options);
    engine::App().Frame();
    drive::Driver driver;
    for (std::string line; std::getline(std::cin, line);) {
      // `std::endl` flushes, so a piped caller gets each answer at once.
      if (const std::string answer = driver.Execute(line); !answer.empty()) std::cout << answer << std::endl;
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "lumbrie-drive: " << error.what() << '\n';
    return 1;
  }
}
