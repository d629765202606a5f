#pragma once

#include "engine/particles/ParticleSystem.h"

/// Particle styles. `unit` is the length that counts as one maze cell: 1 on the board, some hundreds on a canvas.
namespace scenes {

engine::ParticleStyle Fireworks(float unit = 1);
engine::ParticleStyle Smoke(float unit = 1);
/// Over within half a second.
engine::ParticleStyle CoinSparkle(float unit = 1);

}  // namespace scenes
