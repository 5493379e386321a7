/*
 * Gathers the separate template lists behind one call, so that a new list needs only a line here.
 */
#include "pieces/pieces_templates.hpp"

#include "pieces/template_lists.hpp"

namespace plosk {

void AddPieceTemplates(Templates& templates) {
  AddChipTemplates(templates);
  AddCombinationTemplates(templates);
  AddSpecialEffectTemplates(templates);
  AddCombinationEffectTemplates(templates);
  AddGoalEffectTemplates(templates);
  AddFloorEffectTemplates(templates);
  AddBannerTemplates(templates);
}

}  // namespace plosk
