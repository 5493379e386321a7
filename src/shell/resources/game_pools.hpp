#pragma once

#include "engine/scene/pool.hpp"

// The game's three pools. Asking for one that does not exist throws.
namespace plosk::GamePools {

// Pieces and blockers.
inline constexpr const char* kBlocks = "Blocks";
// Crushes, collections and texts.
inline constexpr const char* kGameEffect = "GameEffect";
// What the board mechanics need; it lasts for one level.
inline constexpr const char* kGamePlaying = "GamePlaying";

Pool& PoolGameBlocks();
Pool& PoolGameEffect();
Pool& PoolGamePlaying();
inline bool IsEnablePoolGameBlocks() { return Pool::Find(kBlocks) != nullptr; }
inline bool IsEnablePoolGameEffect() { return Pool::Find(kGameEffect) != nullptr; }

}  // namespace plosk::GamePools
