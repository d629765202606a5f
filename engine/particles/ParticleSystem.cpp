/*
 * Throws out bursts of particles, ages and moves them as time passes, and draws them as tinted
 * pictures. `Play` sets off the first burst and `OnAnimate` counts down to the rest, both through
 * `Burst`. Particles live in world space, so the object can move on without dragging them along.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ParticleSystem::ParticleSystem(ParticleStyle style, int order) : style_(std::move(style)) {
  sortingOrder = order;
  // Room for a whole run, 30 for 3 bursts of 10, so that later bursts need not reallocate.
  particles_.reserve(static_cast<std::size_t>(style_.count) * style_.bursts);
}

void ParticleSystem::Play() {
  if (!IsLive()) return;
  burstsLeft_ = style_.bursts;
  Burst();
}

void ParticleSystem::Burst() {
  --burstsLeft_;
  untilBurst_ = style_.burstInterval;
  Random& random = App().CosmeticRng();
  const auto draw = [&](Between range) { return random.Range(range.low, range.high); };
  const Vec2 centre = Position() + style_.scatter * Vec2{draw({-1, 1}), draw({-1, 1})};
  const bool spins = style_.spin.low != 0 || style_.spin.high != 0;
  const auto pickColor = [&] { return style_.colors.at(random.Below(static_cast<int>(style_.colors.size()))); };
  const Color shell = pickColor();
  for (int i = 0; i < style_.count; ++i) {
    // The turned x axis is a unit vector: 90 degrees gives (0, 1).
    const Vec2 heading = Affine::Of(Vec2(0), draw(style_.direction)).x;
    particles_.push_back({.position = centre,
                          .velocity = heading * draw(style_.speed),
                          .age = 0,
                          .lifetime = draw(style_.lifetime),
                          .size = draw(style_.size),
                          .angle = spins ? draw({0, 360}) : 0,
                          .spin = draw(style_.spin),
                          .color = style_.colorPerBurst ? shell : pickColor()});
  }
}

void ParticleSystem::OnAnimate() {
  if (!IsPlaying()) return;
  const float seconds = App().DeltaTime();
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += (style_.gravity - particle.velocity * style_.drag) * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // At most one burst goes off per call, and its interval then starts afresh, without the
  // overshoot.
  if (burstsLeft_ > 0 && (untilBurst_ -= seconds) <= 0) Burst();
}

void ParticleSystem::OnHide() {
  particles_.clear();
  burstsLeft_ = 0;
}

void ParticleSystem::Draw(Painter& painter, const Pen& pen) const {
  if (particles_.empty() || !style_.picture) return;
  // Undoes the object's placement, as the particles' positions are already the world's.
  const Pen world = pen.Placed(Object().ToWorld().Inverse());
  // One unit wide, so a 64 by 32 picture is 1 by 0.5 and a particle's size is its width.
  const Rect shape = Rect::Around(Vec2(0), style_.picture.Size() / style_.picture.Size().x);
  for (const Particle& particle : particles_) {
    const float spent = particle.age / particle.lifetime;
    const float size = particle.size * glm::mix(1.f, style_.endScale, spent);
    // With a `fade` of 0.3, a particle at 0.85 of its life has 0.15 / 0.3, half its opacity.
    const float opacity = style_.fade > 0 ? std::min(1.f, (1 - spent) / style_.fade) : 1;
    const Pen placed = world.Placed(Affine::Of(particle.position, particle.angle, Vec2(size)));
    painter.DrawPicture(style_.picture, shape, placed.Tinted(particle.color.WithAlpha(particle.color.a * opacity)));
  }
}

}  // namespace engine
