/*
 * Turns the goals of a level into the kind, count and picture that the screens show. A picture
 * comes from the piece colours, from the colour digit of a drink or from a fixed table, tried in
 * that order. GoalsOf leaves out a goal for which none of them has a picture.
 */
#include "gameloop/panel/goal_icons.hpp"

#include "pieces/piece_colors.hpp"

namespace plosk {
namespace {

using enum CollectBlockType;

// For kinds that look the same whatever their token says. A new kind needs a row here, or GoalsOf
// drops it without notice.
constexpr std::pair<CollectBlockType, const char*> kIcons[] = {
    {RescueGingerMan, "board/goal_figure"},
    {BringDown, "pieces/bring_down_hat"},
    {RockCandy, "board/goal_rock_candy"},
    {Crow, "blockers/crow_idle"},
    {RescueFriend, "blockers/friend_happy"},
    {Crunky, "blockers/crunky_3"},
    {ChocolateJail, "blockers/jail"},
    {Jelly, "board/goal_jelly"},
    {Chameleon, "pieces/chameleon"},
    {PastryBag, "blockers/pastry_bag_idle"},
    {MagicalCrow, "blockers/magical_crow_idle"},
    {MakeSimpleBomb, "pieces/any_bomb"},
    {MakeHBomb, "pieces/any_hbomb"},
    {MakeVBomb, "pieces/any_vbomb"},
    {MakeCandyChip, "pieces/candy"},
    {MakeRainbowChip, "pieces/rainbow"},
    {DiggingCandy, "blockers/buried_candy"},
    {DiggingTreasure_G3, "blockers/buried_bronze"},
    {DiggingTreasure_G2, "blockers/buried_silver"},
    {DiggingTreasure_G1, "blockers/buried_gold"},
    {OreoCracker, "pieces/cracker"},
    {PocketCandy, "blockers/pocket"},
    {NumberChocolate, "blockers/number_chocolate_1"},
};

}  // namespace

std::string GetCollectIconNormalBlockName(std::string_view blockType) {
  const CollectBlockType kind = MapDataCollectBlock::GetCollectBlockTypeFromString(blockType);
  // The number of a colour kind is also its index in kPieceColors, so the two orders must agree.
  if (IsPieceColor(ToInt(kind))) return kPieceColors[ToInt(kind)].Sprite("pieces/chip");
  // The token's last character is the colour, counted from 1: a final 2 picks index 1. It has to
  // be a digit within the range of kPieceColors.
  if (kind == CarbonatedDrink) return kPieceColors[blockType.back() - '1'].Sprite("blockers/drink") + "_1";
  for (const auto& [goal, icon] : kIcons) {
    if (goal == kind) return icon;
  }
  return {};
}

std::vector<ShownGoal> GoalsOf(const MapData& level) {
  std::vector<ShownGoal> goals;
  // The road is not among collectBlocks. Its count of 1 keeps it in when a caller drops goals with
  // nothing to collect.
  if (level.target == GoalTarget::TumbleVale) goals.push_back({TumbleValeConnect, 1, "board/goal_road"});
  for (const MapDataCollectBlock& goal : level.collectBlocks) {
    std::string icon = GetCollectIconNormalBlockName(goal.blockType);
    if (!icon.empty()) goals.push_back({goal.GetCollectBlockType(), goal.count, std::move(icon)});
  }
  return goals;
}

}  // namespace plosk
