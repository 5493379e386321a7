#pragma once

#include "board/spawn_strings.hpp"
#include "engine/scene/templates.hpp"
#include "pieces/piece_colors.hpp"

// The lists that AddPieceTemplates is made of, and the means of naming their entries by kind.
namespace plosk {

void AddChipTemplates(Templates& templates);
void AddCombinationTemplates(Templates& templates);
void AddSpecialEffectTemplates(Templates& templates);
void AddCombinationEffectTemplates(Templates& templates);
void AddGoalEffectTemplates(Templates& templates);
void AddFloorEffectTemplates(Templates& templates);
void AddBannerTemplates(Templates& templates);

inline void AddKind(Templates& templates, SpawnStringBlockType kind, Builder builder) {
  templates.Add(SpawnStringBlock::Get(kind), std::move(builder));
}

inline void AddKind(Templates& templates, SpawnStringEffectType kind, Builder builder) {
  templates.Add(SpawnStringEffect::Get(kind), std::move(builder));
}

// Six templates, from the red one on. `build` gets the node and the colour id.
template <class Kind, class Build>
void AddFamily(Templates& templates, Kind red, Build build) {
  for (int id = 0; id < kPieceColorCount; ++id) {
    AddKind(templates, KindAfter(red, id), [build, id](Node& node) { build(node, id); });
  }
}

}  // namespace plosk
