#pragma once

#include <string>

#include "board/spawn_types.hpp"
#include "engine/scene/pool.hpp"

// Code names a pooled object by its kind. `Get` gives the kind's template name, which is empty for the few kinds that
// have no template; the rest spawn one at a world position.
namespace plosk {

namespace SpawnStringBlock {

const std::string& Get(SpawnStringBlockType kind);
Node& GetSpawnBlockObject(SpawnStringBlockType kind, Vec2 at = {});

Node& GetSpawnBlockObjectSimpleChip(int chipID, Vec2 at = {});
Node& GetSpawnBlockObjectSimpleBomb(int chipID, Vec2 at = {});
Node& GetSpawnBlockObjectHBomb(int chipID, Vec2 at = {});
Node& GetSpawnBlockObjectVBomb(int chipID, Vec2 at = {});
Node& GetSpawnBlockObjectPlusMoveChip(int chipID, Vec2 at = {});
Node& GetSpawnBlockObjectBringDown(int blockID, Vec2 at = {});

}  // namespace SpawnStringBlock

namespace SpawnStringEffect {

const std::string& Get(SpawnStringEffectType kind);
Node& GetSpawnEffectObject(SpawnStringEffectType kind, Vec2 at = {});
// It returns to its pool by itself.
Node& SpawnFor(float seconds, SpawnStringEffectType kind, Vec2 at);

}  // namespace SpawnStringEffect

namespace SpawnStringGamePlaying {

const std::string& Get(SpawnStringGamePlayingType kind);
Node& GetSpawnObject(SpawnStringGamePlayingType kind, Vec2 at = {});

}  // namespace SpawnStringGamePlaying
}  // namespace plosk
