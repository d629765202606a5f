#pragma once

#include <optional>

#include "engine/core/Application.h"

namespace app {

struct Options {
  engine::ApplicationOptions application;
  bool offline = false;
  /// A person plays, so the store page really opens.
  bool interactive = false;
};

enum class Program { Game, Driver };

/// Nothing when the command line only asked for help or the version, which is then printed. Throws, with a line fit
/// for the user, on an unknown or malformed option. The data folder is left empty unless it is given.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace app
