/*
 * Checks that malformed options throw, that malformed commands are answered with an error while
 * the session goes on, and that valid ones set the density and the clock.
 */
#include "tests/support/Game.h"

namespace {

TEST(CommandLine, MalformedOptionsAreRefused) {
  for (const char* option :
       {"--fast", "--screen=12", "--screen=0x0", "--screen=1080x1920x", "--seed=one", "--clock=2026-02-30 10:00:00"}) {
    const char* argv[] = {"lumbrie-drive", option};
    EXPECT_THROW(app::ParseOptions(app::Program::Driver, 2, argv), std::runtime_error) << option;
  }
}

/// A banner is measured in points; on a screen of fewer pixels it takes the same share of the width.
TEST(CommandLine, AScreenOfFewerPixelsHasALowerDensity) {
  // Density follows the shorter side: 540 * 480 / 1080 = 240, while 1920x1080 keeps 480 because
  // its shorter side is 1080.
  const struct {
    const char* option;
    float dpi;
  } cases[] = {{"--screen=1080x1920", 480},
               {"--screen=540x960", 240},
               {"--screen=1200x1600", 1200 * 480 / 1080.f},
               {"--screen=1920x1080", 480}};
  for (const auto& [option, dpi] : cases) {
    const char* argv[] = {"lumbrie-drive", option};
    EXPECT_FLOAT_EQ(app::ParseOptions(app::Program::Driver, 2, argv)->application.screen.dpi, dpi) << option;
  }
}

using Protocol = testing_support::Game;

TEST_F(Protocol, ABadCommandIsRefusedAndTheDriverGoesOn) {
  Launch();
  for (const char* line :
       {"dance", "wait", "wait -1", "wait 1 2", "up", "move 1 1", "draw 1", "tap No/button", "shot"}) {
    EXPECT_TRUE(Execute(line).starts_with(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_EQ(Execute("  # a comment"), "");
  for (const char* line : {"wait 1", "pause", "wait 2", "resume", "clock 3600"}) {
    EXPECT_EQ(Execute(line), R"({"ok":true})") << line;
  }
  // Starting from noon, the waits add 3 seconds, including the 2 under pause, and clock adds an
  // hour; the refused commands add nothing.
  EXPECT_EQ(engine::App().Now().ToString(), "2026-01-01 13:00:03");
}

}  // namespace
