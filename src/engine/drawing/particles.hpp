#pragma once

#include <string>
#include <vector>

#include "engine/drawing/graphic.hpp"

namespace plosk {

// Each particle draws its own value from such a range.
struct Spread {
  Spread(float value = 0) : min(value), max(value) {}
  Spread(float min, float max) : min(min), max(max) {}
  float min, max;
};

struct ParticleOptions {
  std::string sprite = "fx/dot";
  // Each particle takes one of these; white if there are none.
  std::vector<Color> colors;
  Blend blend = Blend::Normal;

  // `burst` particles at once, then `rate` a second for `duration`, or for ever with `loop`.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  bool loop = false;
  float delay = 0;

  // Born anywhere in the box `area`, and then `radius` further along their direction.
  Vec2 area{0};
  Spread radius;
  Spread life{.5f, .8f};
  // Degrees from the x axis.
  Spread direction{0, 360};
  Spread speed;
  Vec2 gravity{0};
  // The share of its speed that a particle loses in a second, as an exponent.
  float drag = 0;

  // The width at birth, and what it is multiplied by at death.
  Spread size{16};
  float endScale = 1;
  Spread rotation;
  Spread spin;
  // Points the sprite's x axis along the motion.
  bool faceMotion = false;
  // Shares of the life spent fading.
  float fadeIn = 0;
  float fadeOut = .4f;
  // Particles stay where they were born when the emitter moves on: a trail.
  bool trail = false;
  bool playOnEnable = true;
};

// A particle emitter. Particles are worked out from their age when drawn, so an undrawn emitter costs next to nothing.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleOptions options);

  // From the beginning.
  void Play();
  // Emits no more, and lets those in the air finish.
  void Stop();
  bool IsPlaying() const;
  // From Play until the last particle is gone, for an emitter that does not loop.
  float Length() const { return options.delay + options.duration + options.life.max; }

  void OnEnabled() override;
  void OnLateUpdate() override;
  void Draw(DrawList& list) override;

  const ParticleOptions options;

 private:
  double Age() const;
  int BornBy(double age) const;
  void DrawParticle(DrawList& list, int index, float age) const;

  const Sprite& sprite;
  uint64_t seed = 0;
  double startedAt = 0;
  // Seconds of emission; negative before the first Play.
  double emitsFor = -1;
  std::vector<Vec2> birthplaces;
  int placed = 0;
  Vec2 lastPosition{0};
};

// A new child that emits.
Particles& AddParticles(Node& parent, ParticleOptions options, Vec2 at = {});

}  // namespace plosk
