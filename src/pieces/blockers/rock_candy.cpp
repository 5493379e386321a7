/*
 * Keeps a cell's rock candy as one node for each layer, with the length of the vector as the
 * level. SetLevel adds or drops nodes until the length fits; Crush lowers it by one and reports to
 * the goal when none is left.
 */
#include "pieces/blockers/rock_candy.hpp"

#include "engine/drawing/image.hpp"
#include "engine/drawing/particles.hpp"
#include "gameloop/game_main.hpp"
#include "shell/layers.hpp"

namespace plosk {
namespace {

constexpr float kChangeTime = .5f;

void Splinter(Node& tile) {
  Particles& shards = AddParticles(tile, {.sprite = "fx/shard",
                                          .colors = {kWhite, Color::Rgb(0xb8e6ff)},
                                          .burst = 7,
                                          .area = {44, 44},
                                          .speed = {70, 190},
                                          .gravity = {0, -600},
                                          .size = {10, 20},
                                          .rotation = {0, 360},
                                          .spin = {-400, 400}});
  shards.node.SetSorting({Layer::kGameEffect}).DestroyAfter(shards.Length());
}

}  // namespace

void RockCandy::SetLevel(int level) {
  // Levels out of range are pulled in: 5 gives 2, and -1 clears the cell.
  level = std::clamp(level, 0, kMaxLevel);
  while (Level() < level) {
    Node& layer = AddImage(node, fmt::format("board/rock_candy_{}", Level() + 1)).node;
    layer.SetScale(0).ScaleTo(1, kChangeTime);
    layers.emplace_back(layer);
  }
  for (; Level() > level; layers.pop_back()) {
    Node& layer = *layers.back();
    // A layer may still be growing when it is taken off, and that tween would work against the
    // shrinking.
    layer.KillTweens();
    layer.ScaleTo(0, kChangeTime);
    layer.DestroyAfter(kChangeTime);
  }
}

bool RockCandy::Crush() {
  // A bare cell stops here, so it can't count for the goal again.
  if (Level() == 0) return false;
  SetLevel(Level() - 1);
  Splinter(node);
  if (Level() > 0) return false;
  GameMain::main->DecreaseCollect(CollectBlockType::RockCandy, true);
  return true;
}

}  // namespace plosk
