/*
 * Builds the larger visual parts as sets of timed flares, rings and debris hung on a node that the
 * caller passes in. Nothing here waits or keeps state: delays and lives are worked out in seconds
 * when the parts are added. A caller joins parts into one sequence by giving them matching times,
 * so that a sweep starts as its wind-up ends.
 */
#include "pieces/effects/piece_effects.hpp"

namespace plosk::fx {

// Neither picture fades out, so both are still in full view when whatever comes at `seconds` takes
// over.
void WindUp(Node& effect, std::string sprite, float seconds, float size, float turn) {
  Flare(effect, {.sprite = "fx/glow", .life = seconds, .from = Vec2(kCell), .to = Vec2(size * 2.4f), .fadeOut = 0});
  Flare(effect, {.sprite = std::move(sprite),
                 .life = seconds,
                 .from = Vec2(kCell),
                 .to = Vec2(size),
                 .turn = turn,
                 .turnEase = Ease::InOutQuad,
                 .tremble = 4,
                 .fadeOut = 0});
}

void Explosion(Node& effect, const PieceColor& color, float diameter, float delay) {
  const float radius = diameter / 2;
  // The debris grows with the blast: a diameter of 312.8 gives a count of 15, as the cast drops
  // the fraction, and one under 20 gives 0.
  const int count = static_cast<int>(diameter / 20);
  Flare(effect, {.sprite = "fx/glow",
                 .color = color.base,
                 .delay = delay,
                 .life = .6f,
                 .from = Vec2(diameter),
                 .to = Vec2(diameter * 1.7f)});
  Rays(effect, color.base, diameter * 1.4f, delay, .5f);
  Puffs(effect, {color.light, color.base, color.base}, {count, radius * .7f, diameter * .22f, delay});
  Ring(effect, color.light, diameter * 1.25f, delay, .45f);
  Ring(effect, kWhite, diameter, delay + .07f, .4f);
  Flash(effect, kWhite, diameter, delay, .18f);
  Streaks(effect, {kWhite, kGold}, {count, radius * 1.3f, diameter * .3f, delay});
  Shards(effect, {color.base, color.light}, {count, radius * 1.2f, 24, delay});
  Sparks(effect, {kWhite, kGold}, {count, radius * 1.1f, 34, delay + .08f});
}

void Sweep(Node& effect, const PieceColor& color, const SweepOptions& sweep) {
  constexpr float kCellsFlown = 12;
  // The rockets leave one step before the first hit, as that step takes them to the first cell.
  // With a first hit at .5 and steps of .04 they leave at .46 and fly for .48 seconds.
  const float launch = sweep.firstHit - sweep.stepTime;
  const float flight = kCellsFlown * sweep.stepTime;
  const Vec2 at = Heading(sweep.angle + 90) * sweep.offset;
  // The beam spans both flights: 2 * 12 * 68 = 1632, of which each rocket covers half, 816.
  const float length = 2 * kCellsFlown * kCell;

  FlareOptions beam{.sprite = color.Sprite("pieces/beam"),
                    .delay = launch,
                    .life = flight,
                    .from = {0, 84 * sweep.scale},
                    .to = {length, 30 * sweep.scale},
                    .ease = Ease::Linear,
                    .at = at,
                    .rotation = sweep.angle,
                    .fadeOut = 0};
  Flare(effect, beam);
  // The afterglow takes over where the growing beam ends.
  beam.delay += flight;
  beam.life = .18f;
  // The exchange starts the afterglow at the beam's final size and then thins it to nothing at
  // full length.
  beam.from = std::exchange(beam.to, {length, 0});
  beam.fadeOut = 1;
  Flare(effect, beam);

  for (const float angle : {sweep.angle, sweep.angle + 180}) {
    const Vec2 size = Vec2(110, 60) * sweep.scale;
    Flare(effect, {.sprite = color.Sprite("pieces/rocket"),
                   .delay = launch,
                   .life = flight,
                   .from = size,
                   .to = size,
                   .at = at,
                   .travel = Heading(angle) * (length / 2),
                   .rotation = angle,
                   .fadeOut = .3f});
  }
}

void Spinner(Node& effect, std::string sprite, float size, float secondsPerTurn, Color color) {
  Flare(effect, {.sprite = std::move(sprite),
                 .color = color,
                 .life = secondsPerTurn,
                 .loop = true,
                 .from = Vec2(size),
                 .to = Vec2(size),
                 .turn = -360,
                 .fadeOut = 0});
}

}  // namespace plosk::fx
