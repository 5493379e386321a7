/*
 * Builds the banners that cross the board with a line of text, and a finale of confetti and
 * fireworks. Banner returns a builder that makes a "Band" and a "Words" child and gives their
 * parent the clip from SweepAcross, whose tracks find the two children by name. AddBannerTemplates
 * registers the builders, so nothing is made until one of them is run on a node.
 */
#include "pieces/effects/piece_effects.hpp"
#include "pieces/template_lists.hpp"
#include "shell/layers.hpp"
#include "shell/theme/theme.hpp"

// The announcements that sweep across the board, and the fireworks of the bonus phase.
namespace plosk {
namespace {

using namespace fx;
using Effect = SpawnStringEffectType;

struct BannerOptions {
  const char* key;
  // Shown at both ends of the text.
  const char* icon;
  Color band;
  float seconds = .9f;
};

Clip SweepAcross(float seconds) {
  // The exit takes the last .16 s: with .9 s the text drifts until .74, with 2 s until 1.84. The
  // key before it lies at .2, so seconds must be above .36 to keep the keys in order.
  const float leave = seconds - .16f;
  return {
      .name = "Sweep",
      .length = seconds,
      .tracks = {{"Band", Channel::ScaleY, {{0, 0}, {.14f, 1, Ease::OutBack}, {leave, 1}, {seconds, 0}}},
                 {"Words",
                  Channel::X,
                  {{0, -700}, {.2f, -10, Ease::OutCubic}, {leave, 10, Ease::Linear}, {seconds, 900, Ease::InCubic}}},
                 {"Words", Channel::Scale, {{.12f, .9f}, {.24f, 1.08f}, {.36f, 1}}}}};
}

Builder Banner(BannerOptions options) {
  // The lambda copies options, but key and icon stay bare pointers, so their text must outlive the
  // builder, as the string literals below do.
  return [options](Node& node) {
    Node& band = node.SetSorting({Layer::kCallouts, 10}).AddChild("Band");
    // The cream strip is 14 units taller than the coloured one over it, which leaves a 7 unit edge
    // above and below.
    AddImage(band, "ui/white", {.size = {theme::kEverywhere.x, 156}, .color = theme::kCream});
    AddImage(band, "ui/white", {.size = {theme::kEverywhere.x, 142}, .color = options.band});
    AddImage(band, "fx/glow", {.size = {900, 150}, .color = kWhite.WithAlpha(.55f)});
    theme::Twinkles(band, {}, {620, 150});

    Node& words = node.AddChild("Words");
    theme::Label(words, {.key = options.key, .box = {420, 120}, .look = theme::Golden(72)});
    for (const float side : {-1.f, 1.f}) {
      AddImage(words, options.icon, {.at = {side * 262, 0}, .size = Vec2(88)}).node.SetRotation(side * -10);
    }
    node.Add<Animator>().AddDefault(SweepAcross(options.seconds));
  };
}

// It stands on the bottom row of the board.
void BuildFinale(Node& node) {
  node.SetSorting({Layer::kCallouts, 5});
  for (const float side : {-1.f, 1.f}) {
    // The two jets mirror each other about 90 degrees: the left one sprays between 56 and 88, the
    // right one between 92 and 124.
    AddParticles(node,
                 {.sprite = "fx/confetti",
                  .colors = RainbowColors(),
                  .burst = 40,
                  .rate = 70,
                  .duration = .7f,
                  .life = {1.1f, 1.5f},
                  .direction = {98 + side * 18 - 24, 98 + side * 18 + 8},
                  .speed = {700, 1700},
                  .gravity = {0, -380},
                  .drag = 1.8f,
                  .size = {12, 20},
                  .spin = {-600, 600}},
                 {side * 300, -30});
  }
  constexpr std::array<Vec2, kPieceColorCount> kBursts{
      {{-190, 480}, {170, 90}, {200, 500}, {-170, 70}, {0, 540}, {10, 40}}};
  for (int id = 0; id < kPieceColorCount; ++id) {
    const PieceColor& color = kPieceColors[id];
    // The fireworks start .25 s apart: index 0 at .15, index 5 at 1.4.
    const float delay = .15f + .25f * static_cast<float>(id);
    Node& firework = node.AddChild("Firework", kBursts[id]);
    Flash(firework, color.light, 320, delay, .45f);
    Ring(firework, color.light, 250, delay);
    Streaks(firework, {color.light, kWhite}, {.count = 18, .reach = 160, .size = 80, .delay = delay});
    Shards(firework, {color.base, color.light}, {.count = 14, .reach = 160, .size = 28, .delay = delay}, "fx/star");
  }
}

}  // namespace

void AddBannerTemplates(Templates& templates) {
  AddKind(templates, Effect::TextEffect5Move, Banner({"BANNER_FIVE_MOVES", "pieces/any_bomb", Color::Rgb(0xd8324f)}));
  AddKind(templates, Effect::TextEffectShuffle, Banner({"BANNER_SHUFFLE", "items/shuffle", Color::Rgb(0x1f7fe0)}));
  AddKind(templates, Effect::TextEffectSweetParty, Banner({"BANNER_BONUS", "pieces/rainbow", theme::kBerry, 2}));
  templates.Add("Eff_Finale", BuildFinale);
}

}  // namespace plosk
