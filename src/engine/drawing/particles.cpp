/*
 * Draws particles without storing them: a particle's look and place are computed anew from its
 * index, the emitter's seed and its age. Play sets the seed and the start, BornBy turns the age
 * into a count of births, and Draw goes through the indices that may still be alive. A trail also
 * needs the emitter's past positions, which OnLateUpdate records in birthplaces before Draw shows
 * those particles.
 */
#include "engine/drawing/particles.hpp"

#include "engine/core/random.hpp"
#include "engine/drawing/atlas.hpp"

namespace plosk {
namespace {

constexpr double kEndless = 1e9;

float Fade(float share, float over) { return over > 0 ? Clamp01(share / over) : 1; }

}  // namespace

Particles::Particles(ParticleOptions given) : options(std::move(given)), sprite(Art().Get(options.sprite)) {
  blend = options.blend;
  // A ring with room for as many particles as can be alive at once, so a place is reused only
  // after its particle is gone.
  if (options.trail) birthplaces.resize(options.burst + static_cast<size_t>(options.rate * options.life.max) + 2);
}

void Particles::Play() {
  seed = CosmeticRandom().Next();
  startedAt = Time().now + options.delay;
  emitsFor = options.loop ? kEndless : options.duration;
  placed = 0;
}

// The smaller value wins, so a late Stop cannot prolong an emission that has already ended.
void Particles::Stop() { emitsFor = std::min(emitsFor, Age()); }

bool Particles::IsPlaying() const { return emitsFor >= 0 && Age() < emitsFor + options.life.max; }

double Particles::Age() const { return Time().now - startedAt; }

int Particles::BornBy(double age) const {
  return age < 0 ? 0 : options.burst + static_cast<int>(std::min(age, emitsFor) * options.rate);
}

void Particles::OnEnabled() {
  emitsFor = -1;
  if (options.playOnEnable) Play();
}

void Particles::OnLateUpdate() {
  if (!options.trail || !IsPlaying()) return;
  const Vec2 position = node.Position();
  if (placed == 0) lastPosition = position;
  // Spread along this frame's way, so that a fast emitter leaves no gaps.
  for (const int first = placed, born = BornBy(Age()); placed < born; ++placed) {
    const float along = static_cast<float>(placed - first + 1) / static_cast<float>(born - first);
    birthplaces[placed % birthplaces.size()] = Mix(lastPosition, position, along);
  }
  lastPosition = position;
}

void Particles::Draw(DrawList& list) {
  if (!sprite || !IsPlaying()) return;
  if (options.trail) list.pen.transform = list.pen.view;
  const double age = Age();
  const int born = options.trail ? placed : BornBy(age);
  // Skips those older than the longest life: with no burst, 10 a second and lives of up to .5, at
  // age 2 it draws 15 to 19.
  for (int i = BornBy(age - options.life.max); i < born; ++i) {
    const double birth = i < options.burst ? 0 : (i - options.burst + 1) / double{options.rate};
    DrawParticle(list, i, static_cast<float>(age - birth));
  }
}

void Particles::DrawParticle(DrawList& list, int index, float age) const {
  // The same seed and index give the same rolls in each frame, so which rolls are made, and their
  // order, must not depend on the age.
  RandomSource dice(seed + static_cast<uint64_t>(index) * 0x632be59bd9b4e019);
  const auto roll = [&dice](Spread spread) { return dice.Range(spread.min, spread.max); };
  const float share = age / roll(options.life);
  if (share >= 1) return;

  const Vec2 heading = Heading(roll(options.direction));
  const Vec2 launch = heading * roll(options.speed);
  const float slowed = std::exp(-options.drag * age);
  Vec2 position = Vec2{roll({-.5f, .5f}), roll({-.5f, .5f})} * options.area;
  position += heading * roll(options.radius);
  // Under drag the way covered is the integral of the fading speed: at speed 100, drag 2 and age 1
  // it is about 43, not 100.
  position += launch * (options.drag > 0 ? (1 - slowed) / options.drag : age) + options.gravity * (age * age / 2);
  if (options.trail) position += birthplaces[index % birthplaces.size()];

  float angle = roll(options.rotation);
  angle += options.faceMotion ? AngleOf(launch * slowed + options.gravity * age) : roll(options.spin) * age;
  const Vec2 x = Heading(angle) * (roll(options.size) * Mix(1.f, options.endScale, share) / 2);
  const Vec2 y = Vec2(-x.y, x.x) * (sprite.size.y / sprite.size.x);

  Color shade = options.colors.empty() ? Color{} : dice.Pick(options.colors);
  // The fade-out counts back from the end: with .4, a particle at share .8 has half its alpha
  // left.
  shade.a *= Fade(share, options.fadeIn) * Fade(1 - share, options.fadeOut);
  list.Quad(*sprite.texture, {position - x - y, position + x - y, position + x + y, position - x + y}, sprite.uv,
            shade);
}

Particles& AddParticles(Node& parent, ParticleOptions options, Vec2 at) {
  return parent.AddChild("Particles", at).Add<Particles>(std::move(options));
}

}  // namespace plosk
