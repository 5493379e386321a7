/*
 * Builds the decorative images, particle effects and node animations of the theme. The particle
 * functions differ only in the settings they hand to AddParticles, while Rays, Pulse and Refuse
 * work through tweens on nodes.
 */
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"

namespace plosk::theme {

Node& Rays(Node& parent, Vec2 at, float diameter, Color color) {
  // The glow is the parent and the ray wheel its child, so a caller who moves or removes the
  // returned node takes both along. Only the wheel turns.
  Node& light =
      AddImage(parent, "fx/glow", {.name = "Rays", .at = at, .size = Vec2(diameter * .8f), .color = color}).node;
  Node& wheel = AddImage(light, "fx/rays", {.size = Vec2(diameter), .color = color}).node;
  // A full turn ends where it began, and linear easing keeps the speed even, so the loop shows no
  // seam.
  wheel.RotateTo(-360, 14).Ease(Ease::Linear).Loops(kForever);
  return light;
}

Particles& Twinkles(Node& parent, Vec2 at, Vec2 area) {
  return AddParticles(parent,
                      {.sprite = "fx/spark",
                       .colors = {kWhite, Color::Rgb(0xfff3a0)},
                       .rate = 5,
                       .loop = true,
                       .area = area,
                       .life = {.6f, 1},
                       .size = {18, 38},
                       .endScale = .5f,
                       .spin = {-60, 60},
                       .fadeIn = .35f,
                       .fadeOut = .5f},
                      at);
}

Particles& SparkBurst(Node& parent, Vec2 at, Color color, float reach) {
  // Shared by the launch speed and the drag, so that changing it alters both together. With a
  // reach of 90 the sparks start at 270 to 540 and measure 18 to 32.4.
  constexpr float kDrag = 6;
  return AddParticles(parent,
                      {.sprite = "fx/star",
                       .colors = {color, color, kWhite},
                       .burst = 14,
                       .life = {.35f, .55f},
                       .speed = {reach * kDrag * .5f, reach * kDrag},
                       .drag = kDrag,
                       .size = {reach * .2f, reach * .36f},
                       .endScale = .3f,
                       .rotation = {0, 360},
                       .spin = {-300, 300}},
                      at);
}

Particles& Confetti(Node& parent, Vec2 at, float delay, Spread toward) {
  return AddParticles(parent,
                      {.sprite = "fx/confetti",
                       .colors = {kSweetColors.begin(), kSweetColors.end()},
                       .burst = 46,
                       .delay = delay,
                       .life = {1.3f, 2},
                       .direction = toward,
                       .speed = {200, 950},
                       .gravity = {0, -260},
                       .drag = 3.6f,
                       .size = {14, 26},
                       .rotation = {0, 360},
                       .spin = {-540, 540},
                       .fadeOut = .25f},
                      at);
}

void Pulse(Node& node, float amount, float seconds) {
  // Yoyo runs each second pass backwards. With the defaults, swell goes from 1 to 1.05 in .7
  // seconds and back in another .7.
  TweenValue(node, 1.f, 1 + amount, seconds, [&node](float swell) { node.swell = swell; })
      .Ease(Ease::InOutSine)
      .Loops(kForever, LoopType::Yoyo);
}

void Refuse(Node& node, Tween& shake) {
  constexpr Vec2 kSwing{10, 0};
  constexpr float kSeconds = .4f, kElasticity = .6f;
  constexpr int kSwings = 8;
  // Checked before the sound, so that a tap during the shake is silent as well. This works only if
  // the caller passes the same Tween for the node each time.
  if (shake.IsPlaying()) return;
  SoundSFX::Play(SFXIndex::BlockMismatch);
  shake = node.PunchPosition(kSwing, kSeconds, kSwings, kElasticity);
}

}  // namespace plosk::theme
