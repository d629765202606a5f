/*
 * Tests how particles are given their colours. The fixture builds a three-colour system, plays it
 * for as many frames as it has bursts, and gathers the distinct colours of each burst. One colour
 * in a set means that the burst shares it; three mean that its particles chose for themselves.
 */
#include <array>
#include <set>

#include "engine/particles/ParticleSystem.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

struct Particles : testing_support::Sandbox {
  Particles() { StartEngine(); }

  /// The colours of each burst's particles, by burst.
  std::vector<std::set<std::array<float, 3>>> ColoursOfBursts(bool colorPerBurst) {
    constexpr int kCount = 30;
    constexpr int kBursts = 4;
    auto& system = Tree()
                       .Root()
                       .AddChild("Fireworks")
                       .Add<ParticleSystem>(
                           ParticleStyle{.colors = {Color::Hex(0xff0000), Color::Hex(0x00ff00), Color::Hex(0x0000ff)},
                                         .colorPerBurst = colorPerBurst,
                                         .count = kCount,
                                         .bursts = kBursts,
                                         .lifetime = {9}});
    system.Play();
    Frames(kBursts);
    std::vector<std::set<std::array<float, 3>>> bursts(kBursts);
    int index = 0;
    // Bursts are told apart by position alone, so the list must hold them one after another:
    // particles 0 to 29 are burst 0, 30 to 59 burst 1.
    for (const Particle& particle : system.Particles())
      bursts.at(index++ / kCount).insert({particle.color.r, particle.color.g, particle.color.b});
    return bursts;
  }
};

TEST_F(Particles, EachParticleOrEachBurstTakesAColour) {
  std::set<std::array<float, 3>> shells;
  for (const auto& burst : ColoursOfBursts(true)) {
    EXPECT_EQ(burst.size(), 1u);
    shells.insert(*burst.begin());
  }
  EXPECT_GT(shells.size(), 1u);
  for (const auto& burst : ColoursOfBursts(false)) EXPECT_EQ(burst.size(), 3u);
}

}  // namespace
