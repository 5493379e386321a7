/*
 * Turns the block types stored in the board data into scene objects. A constant table maps ranges
 * of types to a template and a name prefix; GenerateBlocks walks the existing slots,
 * CompatibleCreateBlock looks each type up, and PutBlock creates the object under the slot's node
 * and links block and slot in both directions. The slots and boardData must be in place before
 * GenerateBlocks runs, because it reads both. Yarn and ribbons skip this path and are left to
 * their own classes.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/content_assistant.hpp"
#include "pieces/blockers/chains/ribbon.hpp"
#include "pieces/blockers/chains/yarn.hpp"

namespace plosk {
namespace {

using enum IBlockType;

// How the kinds of a family differ in the names of their templates.
enum class Variants { None, ByStrength, ByColour, ByColourOfThree };

// A row covers first to last inclusive, so the enum values of a family have to stay consecutive
// and in order. A new value inserted in the middle of a range would shift the number or colour
// that TemplateOf derives.
struct BlockFamily {
  IBlockType first, last;
  std::string_view templateName;
  std::string_view namePrefix;
  Variants variants = Variants::None;
};

// The first matching row wins, so ranges must not overlap. A range without variants, such as
// NumberChocolate to NumberChocolate_6, shares one template; the kinds then differ only by the
// blockType that PutBlock stores.
constexpr BlockFamily kFamilies[] = {
    {ChocolateJail, ChocolateJail, "ChocolateJail", "ChocolateJail_"},
    {CandyFactory_1, CandyFactory_6, "Eff_jam_", "JamBottle_", Variants::ByColour},
    {Crunky_HP1, Crunky_HP3, "Obstacle_Crunky_lv", "Block_", Variants::ByStrength},
    {RescueFriend, RescueFriend, "Obstacle_gingerman_idle", "RescueFriend"},
    {IBlockType::Crow, IBlockType::Crow, "Eff_Crow_idle", "Block_"},
    {MagicalCrow, MagicalCrow, "Eff_MC_idle", "Block_"},
    {IBlockType::PastryBag, IBlockType::PastryBag, "Obstacle_pastrybag_idle", "PastryBag_"},
    {Digging_HP1, Digging_HP3, "Obstacle_D_normal_lv", "Block_", Variants::ByStrength},
    {Digging_HP1_Collect, Digging_HP3_Collect, "Obstacle_D_normal_Candy_lv", "Block_", Variants::ByStrength},
    {Digging_HP1_Bomb1, Digging_HP3_Bomb1, "Obstacle_D_Question_b1_lv", "Block_", Variants::ByStrength},
    {Digging_HP1_Bomb2, Digging_HP3_Bomb2, "Obstacle_D_Question_b2_lv", "Block_", Variants::ByStrength},
    {Digging_HP1_Bomb3, Digging_HP3_Bomb3, "Obstacle_D_Question_b3_lv", "Block_", Variants::ByStrength},
    {GreenSlime, GreenSlime, "Obstacle_Slime_body_idle", "Slime_"},
    {DiggingBlank, DiggingBlank, "Obstacle_D_Blank", "DigBlank_"},
    {IBlockType::MilkCarton, IBlockType::MilkCarton, "Obstacle_MilkCarton", "MilkCorton_"},
    {Pocket, Pocket, "Obstacle_Pocket", "Pocket_"},
    {Digging_HP1_Treasure_G1, Digging_HP3_Treasure_G1, "Obstacle_D_normal_Treasure_G1_lv", "Block_",
     Variants::ByStrength},
    {Digging_HP1_Treasure_G2, Digging_HP3_Treasure_G2, "Obstacle_D_normal_Treasure_G2_lv", "Block_",
     Variants::ByStrength},
    {Digging_HP1_Treasure_G3, Digging_HP3_Treasure_G3, "Obstacle_D_normal_Treasure_G3_lv", "Block_",
     Variants::ByStrength},
    {SpriteDrink_1_HP1, SpriteDrink_6_HP3, "Obstacle_Sprite_Drink_", "SpriteDrink_", Variants::ByColourOfThree},
    {NumberChocolate, NumberChocolate_6, "Obstacle_Number_Chocolate", "NumberChocolate_"},
};

const BlockFamily* FamilyOf(IBlockType type) {
  for (const BlockFamily& family : kFamilies) {
    if (IsBlockBetween(type, family.first, family.last)) return &family;
  }
  // A type outside every range is an ordinary case: CompatibleCreateBlock then creates nothing and
  // returns null.
  return nullptr;
}

std::string TemplateOf(const BlockFamily& family, IBlockType type) {
  // The position within the family, counted from 0. Crunky_HP3 is 2 steps after Crunky_HP1, so its
  // template is "Obstacle_Crunky_lv" plus 2 + 1, "Obstacle_Crunky_lv3".
  const int index = ToInt(type) - ToInt(family.first);
  std::string name(family.templateName);
  if (family.variants == Variants::ByStrength) name += std::to_string(index + 1);
  if (family.variants == Variants::ByColour) name += BoardManager::chipTypesSimple[index];
  // Three strengths in a row share a colour, so the integer division drops the strength: indices
  // 3, 4 and 5 all give colour 1.
  if (family.variants == Variants::ByColourOfThree) name += BoardManager::chipTypesSimple[index / 3];
  return name;
}

}  // namespace

void BoardManager::GenerateBlocks() {
  // Emptied before the first block is made, so that nothing from an earlier board stays in the
  // lists or in the count.
  listCandyFactory.clear();
  listCrowBlock.clear();
  listPastryBag.clear();
  listSlime.clear();
  listMilkCarton.clear();
  listNumberChocolate.clear();
  remainRescueFriendInBoard = 0;
  for (const Slot* slot : AllSlots()) CompatibleCreateBlock(slot->x, slot->y, boardData->blocks[slot->Position()]);
}

BlockInterface* BoardManager::CompatibleCreateBlock(int x, int y, IBlockType type) {
  Slot* slot = GetSlot(x, y);
  const BlockFamily* family = FamilyOf(type);
  if (!slot || !family) return nullptr;
  return &PutBlock(*slot, TemplateOf(*family, type), family->namePrefix, type);
}

BlockInterface& BoardManager::PutBlock(Slot& slot, std::string_view templateName, std::string_view namePrefix,
                                       IBlockType type) {
  auto& block = ContentAssistant::PutItem(templateName, slot.node).Require<BlockInterface>();
  block.node.name = NameAt(namePrefix, slot.Position());
  // None keeps the blockType that the template brought along.
  if (type != None) block.blockType = type;
  block.slot = slot;
  // Type and slot are set before this call so that Initialize can rely on them. The slot learns of
  // the block only afterwards.
  block.Initialize();
  slot.SetBlock(&block);
  return block;
}

void BoardManager::SetYarnBlocks() { plosk::Yarn::StringBoard(); }

void BoardManager::SetRibbonBlocks() { Ribbon::TieBoard(); }

}  // namespace plosk
