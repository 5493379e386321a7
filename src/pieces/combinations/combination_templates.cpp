/*
 * Registers a builder for each kind of combination, so that spawning the kind yields a node with
 * the right effect on it. Unseen packs an effect class and its constructor arguments into a
 * builder, and AddCombinationTemplates passes each kind with its builder to AddKind.
 */
#include "pieces/chips/simple_bomb.hpp"
#include "pieces/combinations/bomb_line_mix_effects.hpp"
#include "pieces/combinations/large_candy_mix_effect.hpp"
#include "pieces/combinations/rainbow_mix_effects.hpp"
#include "pieces/combinations/small_candy_mix_effect.hpp"
#include "pieces/template_lists.hpp"

namespace plosk {
namespace {

// A combination has no picture of its own: it spawns effects as it goes.
template <class Effect, class... Args>
Builder Unseen(Args... args) {
  // The arguments are copied into the builder, which may run long after this call and more than
  // once.
  return [args...](Node& node) { node.Add<Effect>(args...); };
}

}  // namespace

void AddCombinationTemplates(Templates& templates) {
  using Block = SpawnStringBlockType;
  // One class can serve several kinds through its arguments. The two rainbow and line bomb kinds
  // behave alike, because RainbowBombMixEffect only asks whether its bomb is a SimpleBomb. The
  // CandyAfter kinds are the specials that a small candy sets off where it stops.
  const std::pair<Block, Builder> combinations[] = {
      {Block::SimpleSimpleMixEffect, Unseen<SimpleSimpleMixEffect>()},
      {Block::HVBombMixEffect, Unseen<HVBombMixEffect>()},
      {Block::SimpleHBombMixEffect, Unseen<TripleLineMixEffect>(true)},
      {Block::SimpleVBombMixEffect, Unseen<TripleLineMixEffect>(false)},
      {Block::RainbowChipMixEffect, Unseen<RainbowChipMixEffect>()},
      {Block::RainbowRainbowMixEffect, Unseen<RainbowRainbowMixEffect>()},
      {Block::RainbowSimpleMixEffect, Unseen<RainbowBombMixEffect>(Powerup::SimpleBomb)},
      {Block::RainbowHBombMixEffect, Unseen<RainbowBombMixEffect>(Powerup::ColorHBomb)},
      {Block::RainbowVBombMixEffect, Unseen<RainbowBombMixEffect>(Powerup::ColorVBomb)},
      {Block::LargeCandyMixEffect, Unseen<LargeCandyMixEffect>()},
      {Block::SmallCandyMixEffect, Unseen<SmallCandyMixEffect>()},
      {Block::SmallCandyHVBombMixEffect, Unseen<SmallCandyHVBombMixEffect>()},
      {Block::SmallCandySimpleBombMixEffect, Unseen<SmallCandySimpleBombMixEffect>()},
      {Block::SmallCandyRainbowBombMixEffect, Unseen<SmallCandyRainbowBombMixEffect>()},
      {Block::CandyAfterMixEffectBomb, Unseen<SimpleBomb>(-1)},
      {Block::CandyAfterMixEffectHVBomb, Unseen<HVBombMixEffect>()},
  };
  for (const auto& [kind, builder] : combinations) AddKind(templates, kind, builder);
}

}  // namespace plosk
