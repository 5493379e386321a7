/*
 * Implements the parts that effects are made of: single pictures drawn by FlareGraphic, bursts and
 * streams of particles, and a camera shake. Flash, Ring and Rays are presets of Flare, while
 * Shards, Sparks, Streaks and Puffs start from Outward and change what sets them apart. A flare
 * keeps no state between frames but its start time, from which Draw works out everything else.
 */
#include "pieces/effects/effect_kit.hpp"

#include "engine/core/random.hpp"
#include "engine/drawing/atlas.hpp"
#include "engine/drawing/camera.hpp"
#include "shell/layers.hpp"

namespace plosk::fx {
namespace {

float Fade(float share, float over) { return over > 0 ? Clamp01(share / over) : 1; }

// Works out its pose from its age when it is drawn.
class FlareGraphic : public Graphic {
 public:
  // Members are initialised in the order they are declared, so options must stay above sprite: the
  // lookup reads the name from options, as given has already been moved from.
  explicit FlareGraphic(FlareOptions given) : options(std::move(given)), sprite(Art().Get(options.sprite)) {
    color = options.color;
    blend = options.blend;
  }

  // The start is set in the future by the delay, so age is negative until then and Draw shows
  // nothing. Each activation sets it anew, which is what restarts a pooled effect.
  void OnEnabled() override { startedAt = Time().now + options.delay; }

  void Draw(DrawList& list) override {
    // The subtraction is done in double and only the small difference becomes a float, so motion
    // stays smooth however long the game has run.
    const auto age = static_cast<float>(Time().now - startedAt);
    // std::fmod keeps the sign of the age, so a looping flare waits out its delay too: an age of
    // -.1 with a life of .4 gives -.25. Without loop, a share of 1 or more means that the flare is
    // over.
    const float share = options.loop ? std::fmod(age / options.life, 1.f) : age / options.life;
    if (!sprite || share < 0 || share >= 1) return;

    // The tremor grows with the share: a tremble of 7 reaches at most 3.5 units each way at half
    // the life. The two different rates keep it from swinging along one line.
    const Vec2 tremor = Vec2(std::sin(age * 83), std::sin(age * 67)) * (options.tremble * share);
    const Vec2 centre = options.at + options.travel * Eased(options.travelEase, share) + tremor;
    const Vec2 half = Mix(options.from, options.to, Eased(options.ease, share)) / 2.f;
    const Vec2 along = Heading(options.rotation + options.turn * Eased(options.turnEase, share));
    // Half the width along the turned axis and half the height along its perpendicular; the four
    // corners then go around the centre in order, starting at the lower left when unrotated.
    const Vec2 x = along * half.x, y = Vec2(-along.y, along.x) * half.y;
    list.Quad(*sprite.texture, {centre - x - y, centre + x - y, centre + x + y, centre - x + y}, sprite.uv,
              kWhite.WithAlpha(Fade(share, options.fadeIn) * Fade(1 - share, options.fadeOut)));
  }

 private:
  const FlareOptions options;
  const Sprite& sprite;
  double startedAt = 0;
};

// Particles that fly out in all directions and are slowed to a halt at about the burst's reach.
ParticleOptions Outward(std::string sprite, std::vector<Color> colors, const BurstOptions& burst, float drag) {
  // Speed divided by drag is roughly how far a particle gets, so multiplying reach by drag keeps
  // the distance the same whatever the drag, and a higher drag only gets it there sooner. With a
  // reach of 60 and a drag of 4 the speeds are 96 to 240, for about 24 to 60 units beyond the
  // starting radius.
  return {.sprite = std::move(sprite),
          .colors = std::move(colors),
          .burst = burst.count,
          .delay = burst.delay,
          .radius = {burst.reach * .1f, burst.reach * .25f},
          .speed = {burst.reach * drag * .4f, burst.reach * drag},
          .drag = drag,
          .size = {burst.size * .6f, burst.size * 1.2f}};
}

}  // namespace

// Returns the same node, so the call can wrap the argument of an effect's first part.
Node& OverBoard(Node& effect, int order) { return effect.SetSorting({Layer::kGameEffect, order}); }

void Flare(Node& effect, FlareOptions options) { effect.Add<FlareGraphic>(std::move(options)); }

void Flash(Node& effect, Color color, float diameter, float delay, float life) {
  Flare(effect, {.sprite = "fx/glow",
                 .color = color,
                 .blend = Blend::Add,
                 .delay = delay,
                 .life = life,
                 .from = Vec2(diameter * .6f),
                 .to = Vec2(diameter),
                 .fadeOut = .8f});
}

void Ring(Node& effect, Color color, float diameter, float delay, float life) {
  Flare(effect, {.sprite = "fx/ring",
                 .color = color,
                 .delay = delay,
                 .life = life,
                 .from = Vec2(diameter * .2f),
                 .to = Vec2(diameter),
                 .fadeOut = .7f});
}

void Rays(Node& effect, Color color, float diameter, float delay, float life) {
  // The turn is scaled by the life, so all rays rotate at 90 degrees per second: a life of 1.2
  // turns them by -108.
  Flare(effect, {.sprite = "fx/rays",
                 .color = color,
                 .blend = Blend::Add,
                 .delay = delay,
                 .life = life,
                 .from = Vec2(diameter * .3f),
                 .to = Vec2(diameter),
                 .turn = -90 * life,
                 .fadeIn = .1f});
}

void Shards(Node& effect, std::vector<Color> colors, BurstOptions burst, std::string sprite) {
  ParticleOptions options = Outward(std::move(sprite), std::move(colors), burst, 4);
  options.life = {.4f, .6f};
  options.gravity = {0, -600};
  options.endScale = .5f;
  options.rotation = {0, 360};
  options.spin = {-500, 500};
  effect.Add<Particles>(std::move(options));
}

void Sparks(Node& effect, std::vector<Color> colors, BurstOptions burst) {
  ParticleOptions options = Outward("fx/spark", std::move(colors), burst, 6);
  options.life = {.35f, .6f};
  options.endScale = .2f;
  options.spin = {-120, 120};
  effect.Add<Particles>(std::move(options));
}

void Streaks(Node& effect, std::vector<Color> colors, BurstOptions burst) {
  ParticleOptions options = Outward("fx/streak", std::move(colors), burst, 7);
  options.life = {.25f, .4f};
  options.endScale = .4f;
  options.faceMotion = true;
  effect.Add<Particles>(std::move(options));
}

void Puffs(Node& effect, std::vector<Color> colors, BurstOptions burst) {
  ParticleOptions options = Outward("fx/puff", std::move(colors), burst, 7);
  options.life = {.35f, .6f};
  options.gravity = {0, 80};
  options.endScale = 1.5f;
  options.rotation = {0, 360};
  options.spin = {-90, 90};
  options.fadeOut = .8f;
  effect.Add<Particles>(std::move(options));
}

void Gather(Node& effect, std::vector<Color> colors, float seconds, BurstOptions burst) {
  constexpr float kFlight = .25f;
  // Emission stops one flight before the end, so the last glints arrive just at seconds; if
  // seconds is below .25, only the opening burst is left. The negative speed points inward and
  // covers .8 of the reach: with a reach of 200, glints start at 170 to 200 and stop 10 to 40
  // short of the centre. The opening burst is a whole-number division, so 90 gives 11 and a count
  // below 8 gives none.
  effect.Add<Particles>(ParticleOptions{.sprite = "fx/streak",
                                        .colors = std::move(colors),
                                        .burst = burst.count / 8,
                                        .rate = static_cast<float>(burst.count),
                                        .duration = std::max(0.f, seconds - kFlight),
                                        .delay = burst.delay,
                                        .radius = {burst.reach * .85f, burst.reach},
                                        .life = kFlight,
                                        .speed = -burst.reach * .8f / kFlight,
                                        .size = {burst.size * .7f, burst.size * 1.2f},
                                        .endScale = .4f,
                                        .faceMotion = true,
                                        .fadeIn = .3f,
                                        .fadeOut = .15f});
}

void Trail(Node& effect, std::vector<Color> colors, float size) {
  effect.Add<Particles>(ParticleOptions{.sprite = "fx/spark",
                                        .colors = std::move(colors),
                                        .rate = 70,
                                        .loop = true,
                                        .radius = {0, size * .5f},
                                        .life = {.25f, .45f},
                                        .speed = {0, 40},
                                        .size = {size * .6f, size * 1.2f},
                                        .endScale = .1f,
                                        .spin = {-180, 180},
                                        .trail = true});
}

void ShakeBoard(float strength, float seconds) {
  Camera& camera = Camera::Main();
  // A random phase keeps shakes that start together from swinging in step.
  const float phase = CosmeticRandom().Range(0.f, 6.f);
  // Each shake adds only its own offset and takes it off again, so shakes may overlap.
  Tween(camera.node, seconds, [&camera, strength, seconds, phase, applied = Vec2(0)](float t) mutable {
    // With the linear ease, t * seconds is the time elapsed, so the swing has the same pace
    // whatever the length of the shake.
    const Vec2 swing(std::sin(phase + t * seconds * 71), std::cos(phase + t * seconds * 53));
    // Whole eighths add up without rounding, which leaves the camera exactly where it was.
    const Vec2 offset = glm::round(swing * (strength * (1 - t) * 8)) / 8.f;
    // Moves the camera by the change since the last step: going from 3.125 to 1.5 adds -1.625. At
    // t = 1 the offset is zero, so the last step takes off all that remains.
    camera.centre += offset - std::exchange(applied, offset);
  }).Ease(Ease::Linear);
}

}  // namespace plosk::fx
