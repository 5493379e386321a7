#pragma once

#include "engine/clips/animator.hpp"
#include "pieces/effects/effect_kit.hpp"
#include "pieces/piece_colors.hpp"

// Larger parts that the effects of specials, combinations and boosters have in common.
namespace plosk::fx {

inline constexpr float kCell = 68;
// The width of a piece's picture, before the piece's own scale.
inline constexpr float kPictureSize = 64;

inline constexpr Color kGold = Color::Rgb(0xffe27a);
inline constexpr Color kMint = Color::Rgb(0x4fe6d2);
inline constexpr Color kPink = Color::Rgb(0xff5fa2);

inline constexpr std::array kBringDownSprites{"pieces/bring_down_hat", "pieces/bring_down_bag",
                                              "pieces/bring_down_shoes"};

// A picture that swells and trembles until it goes off.
void WindUp(Node& effect, std::string sprite, float seconds, float size, float turn = 0);

// Fire, shock wave and debris.
void Explosion(Node& effect, const PieceColor& color, float diameter, float delay = 0);

struct SweepOptions {
  // Degrees from the x axis, and how far the line lies beside the effect.
  float angle = 0;
  float offset = 0;
  // When the first cell is hit, and the seconds from one cell to the next.
  float firstHit = 0;
  float stepTime = .04f;
  float scale = 1;
};
// Two rockets that fly apart, with a beam between them.
void Sweep(Node& effect, const PieceColor& color, const SweepOptions& sweep);

// A picture that turns for ever.
void Spinner(Node& effect, std::string sprite, float size, float secondsPerTurn, Color color = {});

}  // namespace plosk::fx
