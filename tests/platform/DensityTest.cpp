/*
 * Checks that width in dp is pixels times 160 over dpi, so 1080 pixels at 480 give 360, and that a
 * dpi of zero or below counts as 160.
 */
#include "platform/Density.h"
#include "tests/support/Sandbox.h"

namespace {

class Density : public testing_support::Sandbox {};

TEST_F(Density, AScreenWithoutADensityCountsAsTheBaseOne) {
  for (const auto& [dpi, widthDp] : {std::pair{480.f, 360}, {160.f, 1080}, {0.f, 1080}, {-1.f, 1080}}) {
    auto options = Options();
    options.screen.dpi = dpi;
    StartEngine(options);
    EXPECT_EQ(platform::ScreenWidthDp(), widthDp) << dpi;
  }
}

}  // namespace
