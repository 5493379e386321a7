#include "pieces/effects/effect_kit.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/random.hpp"
#include "engine/drawing/atlas.hpp"
#include "engine/drawing/camera.hpp"
#include "shell/layers.hpp"

namespace plosk::fx {
namespace {

float Fade(float share, float over) { return over > 0 ? Clamp01(share / over) : 1; }

// Pictures that are clear outside their circle, and inside a hole of this share of the radius. A large upright one is
// drawn in bands clipped to its circle, which leaves out the clear corners and hole that the software renderer would
// otherwise blend for nothing. The margin keeps the filtered edge of what is visible. The shares are those of the
// pictures in content/art/fx, and change with them.
struct RoundPicture {
  std::string_view sprite;
  float hole;
};
constexpr RoundPicture kRoundPictures[] = {{"fx/glow", 0}, {"fx/ring", .55f}};
constexpr int kBands = 8;
constexpr float kBandMargin = .03f;
// In screen points. Smaller ones, such as a piece's pop, stay one quad, as each band is a draw call of its own.
constexpr float kBandedSize = 200;

// Nothing for a picture that is not round.
std::optional<float> HoleOf(std::string_view sprite) {
  const auto* round = std::ranges::find(kRoundPictures, sprite, &RoundPicture::sprite);
  return round == std::end(kRoundPictures) ? std::nullopt : std::optional(round->hole);
}

// The quad's box on the screen, if it stands upright there and is large enough to be drawn in bands.
std::optional<Rect> BandedBox(const DrawList& list, const std::array<Vec2, 4>& corners) {
  std::array<Vec2, 4> screen;
  for (size_t index = 0; index < corners.size(); ++index) screen[index] = list.pen.transform.Apply(corners[index]);
  const bool upright = screen[0].y == screen[1].y && screen[1].x == screen[2].x && screen[2].y == screen[3].y &&
                       screen[3].x == screen[0].x;
  const Rect box{glm::min(screen[0], screen[2]), glm::max(screen[0], screen[2])};
  if (!upright || std::min(box.Size().x, box.Size().y) < kBandedSize) return std::nullopt;
  return box;
}

// Draws the quad once for each band of its circle, each time clipped to the part of the band that can show.
void DrawInBands(DrawList& list, const Sprite& sprite, const std::array<Vec2, 4>& corners, Rect box, float hole,
                 Color color) {
  const Rect clip = list.pen.clip;
  const auto at = [&box](float share, int axis) { return Mix(box.min[axis], box.max[axis], (share + 1) / 2); };
  const auto band = [&](float from, float to, float low, float high) {
    list.pen.clip = clip.Intersect({{at(from, 0), at(low, 1)}, {at(to, 0), at(high, 1)}});
    if (!list.pen.clip.IsEmpty()) list.Quad(*sprite.texture, corners, sprite.uv, color);
  };
  for (int index = 0; index < kBands; ++index) {
    const float low = -1 + 2.f * static_cast<float>(index) / kBands;
    const float high = -1 + 2.f * static_cast<float>(index + 1) / kBands;
    const float nearest = low < 0 && high > 0 ? 0 : std::min(std::abs(low), std::abs(high));
    const float farthest = std::max(std::abs(low), std::abs(high));
    const float outer = std::min(1.f, std::sqrt(1 - nearest * nearest) + kBandMargin);
    const float inner = farthest < hole ? std::sqrt(hole * hole - farthest * farthest) - kBandMargin : 0;
    if (inner <= 0) {
      band(-outer, outer, low, high);
    } else {
      band(-outer, -inner, low, high);
      band(inner, outer, low, high);
    }
  }
  list.pen.clip = clip;
}

// Works out its pose from its age when it is drawn.
class FlareGraphic : public Graphic {
 public:
  explicit FlareGraphic(FlareOptions given) : options(std::move(given)), sprite(Art().Get(options.sprite)) {
    color = options.color;
    blend = options.blend;
  }

  void OnEnabled() override { startedAt = Time().now + options.delay; }

  void Draw(DrawList& list) override {
    const auto age = static_cast<float>(Time().now - startedAt);
    const float share = options.loop ? std::fmod(age / options.life, 1.f) : age / options.life;
    if (!sprite || share < 0 || share >= 1) return;

    const Vec2 tremor = Vec2(std::sin(age * 83), std::sin(age * 67)) * (options.tremble * share);
    const Vec2 centre = options.at + options.travel * Eased(options.travelEase, share) + tremor;
    const Vec2 half = Mix(options.from, options.to, Eased(options.ease, share)) / 2.f;
    const Vec2 along = Heading(options.rotation + options.turn * Eased(options.turnEase, share));
    const Vec2 x = along * half.x, y = Vec2(-along.y, along.x) * half.y;
    const std::array corners{centre - x - y, centre + x - y, centre + x + y, centre - x + y};
    const Color shade = kWhite.WithAlpha(Fade(share, options.fadeIn) * Fade(1 - share, options.fadeOut));
    if (const std::optional<Rect> box = hole ? BandedBox(list, corners) : std::nullopt)
      return DrawInBands(list, sprite, corners, *box, *hole, shade);
    list.Quad(*sprite.texture, corners, sprite.uv, shade);
  }

 private:
  const FlareOptions options;
  const Sprite& sprite;
  const std::optional<float> hole = HoleOf(options.sprite);
  double startedAt = 0;
};

// Particles that fly out in all directions and are slowed to a halt at about the burst's reach.
ParticleOptions Outward(std::string sprite, std::vector<Color> colors, const BurstOptions& burst, float drag) {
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
  const float phase = CosmeticRandom().Range(0.f, 6.f);
  // Each shake adds only its own offset and takes it off again, so shakes may overlap.
  Tween(camera.node, seconds, [&camera, strength, seconds, phase, applied = Vec2(0)](float t) mutable {
    const Vec2 swing(std::sin(phase + t * seconds * 71), std::cos(phase + t * seconds * 53));
    // Whole eighths add up without rounding, which leaves the camera exactly where it was.
    const Vec2 offset = glm::round(swing * (strength * (1 - t) * 8)) / 8.f;
    camera.centre += offset - std::exchange(applied, offset);
  }).Ease(Ease::Linear);
}

}  // namespace plosk::fx
