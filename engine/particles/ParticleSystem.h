#pragma once

#include <span>
#include <vector>

#include "engine/draw/Drawable.h"

namespace engine {

/// A value drawn evenly between two ends for each particle.
struct Between {
  float low = 0;
  float high = low;
};

/// What a particle effect looks like. Lengths are the world's: board units, or canvas units on a canvas.
struct ParticleStyle {
  Picture picture{};
  /// Each particle takes one at random, or each burst does.
  std::vector<Color> colors{Color{}};
  /// Whether a burst's particles share one colour, as a firework shell's stars do.
  bool colorPerBurst = false;
  /// Particles in a burst.
  int count = 10;
  int bursts = 1;
  float burstInterval = 0;
  /// How far from the object a burst may go off, along each axis.
  Vec2 scatter{0};
  Between lifetime{1};
  Between speed{1};
  /// In degrees, anticlockwise from the right.
  Between direction{0, 360};
  Between size{0.2f};
  /// In degrees a second. Particles that spin also begin at any angle.
  Between spin{0};
  Vec2 gravity{0};
  /// How quickly speed is lost, per second.
  float drag = 0;
  /// The size at the end of life, as a share of the first.
  float endScale = 1;
  /// The last share of life, over which it fades away.
  float fade = 0.3f;
};

struct Particle {
  /// In the world.
  Vec2 position;
  Vec2 velocity;
  float age;
  float lifetime;
  float size;
  float angle;
  float spin;
  Color color;
};

/// Bursts of small pictures, on the board or on a canvas. Hiding the object ends the effect.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleStyle style, int order = 0);

  /// Starts the bursts, the first one at once.
  void Play();
  bool IsPlaying() const { return burstsLeft_ > 0 || !particles_.empty(); }
  std::span<Particle> Particles() { return particles_; }

  void Draw(Painter& painter, const Pen& pen) const override;

 protected:
  void OnAnimate() override;
  void OnHide() override;

 private:
  void Burst();

  ParticleStyle style_;
  std::vector<Particle> particles_;
  int burstsLeft_ = 0;
  float untilBurst_ = 0;
};

}  // namespace engine
