/*
 * Turns the command line into the options that start an application, for either the windowed game
 * or the windowless driver. The parser writes into locals and fields that already hold their
 * defaults. Only once it succeeds are the screen and clock texts turned into values, so a
 * malformed one is thrown from here and not by the parser. A request for help or the version ends
 * early with no options.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "app/Installation.h"

namespace app {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
/// The shorter side of the screen that has the usual density.
constexpr int kFullHdWidth = 1080;

// The first x splits the text, and the shorter side scales the density: 540x960 and 960x540 both
// give 540 / 1080 = 0.5 of the default.
engine::Screen ParseScreen(std::string_view text) {
  const auto side = [](std::string_view digits) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    // The number must reach the end of its text, so 960p is refused. Missing digits or a number
    // too large for an int leave the value at 0, which the range check catches.
    if (std::from_chars(digits.data(), end, value).ptr != end || value < kSmallestSide || value > kLargestSide) {
      throw std::runtime_error(fmt::format("--screen takes WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return value;
  };
  const auto cross = text.find('x');
  engine::Screen screen{side(text.substr(0, cross)),
                        side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
  // A phone's size in the hand is much the same whatever its pixels: a screen of half the pixels has half the density,
  // and what is measured in points, as a banner is, takes the same share of it.
  screen.dpi *= static_cast<float>(std::min(screen.width, screen.height)) / kFullHdWidth;
  return screen;
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
  const bool isGame = program == Program::Game;
  Options options{.interactive = isGame};
  auto& application = options.application;
  std::string screen = "1080x1920";
  std::string clock = "2026-01-01 12:00:00";
  std::string assets;

  CLI::App parser(isGame ? "Lumbrie: Draw Puzzle" : "Plays Lumbrie without a window, by commands on standard input");
  parser.set_version_flag("--version", "lumbrie " + Version());
  parser.add_option("--data-dir", application.dataDir, "Where the saved game and the log lie")->type_name("D");
  parser.add_option("--screen", screen, "The screen that the game sees")->type_name("WxH")->capture_default_str();
  parser.add_flag("--offline", options.offline, "Start with no connection");
  if (!isGame) {
    parser.add_option("--assets", assets, "Looked in before the shipped assets")->check(CLI::ExistingDirectory);
    parser.add_option("--seed", application.seed, "Seeds all that is random")->capture_default_str();
    parser.add_option("--clock", clock, "The time of day at the start")->capture_default_str();
  }
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions, and this prints their text. Real parse
    // errors are not caught here and go on to the caller.
    parser.exit(request);
    return std::nullopt;
  }

  application.screen = ParseScreen(screen);
  if (!assets.empty()) application.assetDirs.push_back(assets);
  // Goes last, so that a folder given with --assets comes before it.
  application.assetDirs.push_back(ShippedAssets());
  if (isGame) {
    // The game has no --seed option, so each run draws its own; the driver keeps the default or
    // the given one.
    application.seed = std::random_device()();
    application.sound = engine::SoundOutput::Device;
  } else {
    application.clock = engine::DateTime::Parse(clock);
    if (!application.clock) throw std::runtime_error("--clock takes \"YYYY-MM-DD HH:MM:SS\"");
  }
  return options;
}

}  // namespace app
