/*
 * Starts the windowed game and plays it, turning a standard exception from any step into one line
 * on stderr and exit code 1.
 */
#include <cstdio>

#include "app/Installation.h"
#include "app/Run.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) {
  try {
    auto options = app::ParseOptions(app::Program::Game, argc, argv);
    if (!options) return 0;
    engine::Window window("Lumbrie: Draw Puzzle", options->application.screen.Size());
    if (options->application.dataDir.empty()) options->application.dataDir = app::DefaultDataDir();
    // Declared after the window, so the run quits and is destroyed while the window still exists.
    const app::Run run(*options);
    window.SetIcon("Icons/game_large_icon");
    window.Play();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lumbrie: %s\n", error.what());
    return 1;
  }
}
