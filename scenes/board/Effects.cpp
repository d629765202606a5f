/*
 * Describes three particle effects as plain data. Scatter, speed, size and gravity are multiplied
 * by the unit wherever they are set, while times, counts and drag are not, so an effect keeps its
 * shape and pace at any scale.
 */
#include "scenes/board/Effects.h"

namespace scenes {

using namespace engine;

// The narrow range of speeds is what keeps a shell's stars in a ring. The fifth burst comes 4 *
// 0.26 = 1.04 s after the first, and its last stars fade 1.15 s later.
ParticleStyle Fireworks(float unit) {
  // Shells of one colour each, going off in turn: their stars fly out in a ring, stop, and drift down as they fade.
  return {.picture = "Effects/star",
          .colors = {Color::Hex(0xff5f57), Color::Hex(0xffc93c), Color::Hex(0x4aa8ff), Color::Hex(0x9b6be0),
                     Color::Hex(0xff9f3c), Color::Hex(0xff8fc7)},
          .colorPerBurst = true,
          .count = 24,
          .bursts = 5,
          .burstInterval = 0.26f,
          .scatter = Vec2(0.75f, 0.12f) * unit,
          .lifetime = {1, 1.15f},
          .speed = {1.3f * unit, 1.45f * unit},
          .size = {0.1f * unit, 0.17f * unit},
          .spin = {-240, 240},
          .gravity = {0, -0.7f * unit},
          .drag = 2.8f,
          .endScale = 0.5f,
          .fade = 0.45f};
}

// Gravity points up here, so the puffs rise once the strong drag has stopped their burst.
ParticleStyle Smoke(float unit) {
  return {.picture = "Effects/smoke",
          .count = 9,
          .bursts = 2,
          .burstInterval = 0.1f,
          .scatter = Vec2(0.06f * unit),
          .lifetime = {0.55f, 0.9f},
          .speed = {0.6f * unit, 1.9f * unit},
          .size = {0.35f * unit, 0.55f * unit},
          .spin = {-90, 90},
          .gravity = {0, 1.2f * unit},
          .drag = 4.5f,
          .endScale = 0.3f,
          .fade = 0.35f};
}

// The longest lifetime is what keeps the whole effect within half a second.
ParticleStyle CoinSparkle(float unit) {
  return {.picture = "Effects/sparkle",
          .colors = {Color::Hex(0xffc93c), Color::Hex(0xff9f3c), Color::Hex(0xffe680)},
          .count = 9,
          .lifetime = {0.35f, 0.5f},
          .speed = {1.6f * unit, 2.6f * unit},
          .size = {0.2f * unit, 0.32f * unit},
          .drag = 4,
          .endScale = 0.2f};
}

}  // namespace scenes
