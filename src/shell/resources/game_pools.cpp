/*
 * Looks the pools up by name at each call and keeps no reference, so the answer follows which
 * pools exist at that moment.
 */
#include "shell/resources/game_pools.hpp"

namespace plosk::GamePools {
namespace {

Pool& Named(const char* name) {
  Pool* pool = Pool::Find(name);
  if (!pool) throw std::logic_error(fmt::format("there is no pool named {}", name));
  return *pool;
}

}  // namespace

Pool& PoolGameBlocks() { return Named(kBlocks); }
Pool& PoolGameEffect() { return Named(kGameEffect); }
Pool& PoolGamePlaying() { return Named(kGamePlaying); }

}  // namespace plosk::GamePools
