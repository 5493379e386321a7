/*
 * Turns the kind of a pooled object into its template name and spawns that template from the pool
 * that belongs to the kind's enum. Each of the three enums has its own name table, built on the
 * first call of its `Get` and unchanged afterwards, so the returned references stay valid. The
 * spawn functions go through `Get`, and those for blocks with a colour or number first step from
 * the head of a family to the wanted member. The tables rely on the order of the enums in
 * spawn_types.hpp.
 */
#include "board/spawn_strings.hpp"

#include "board/board_manager.hpp"
#include "engine/core/log.hpp"
#include "shell/resources/game_pools.hpp"

namespace plosk {
namespace {

using Block = SpawnStringBlockType;
using Effect = SpawnStringEffectType;
using Playing = SpawnStringGamePlayingType;

// The template names of one pool. A kind that is not listed has a template called like itself.
template <class Kind>
class NameTable {
 public:
  using Row = std::pair<Kind, const char*>;

  // A family's row gives its red member, and the stem to which each colour's letter or word is added.
  NameTable(std::initializer_list<Row> singles, std::initializer_list<Row> letterFamilies = {},
            std::initializer_list<Row> wordFamilies = {}) {
    // The enum's own names go in first, because the steps below overwrite elements that must
    // already exist. It also makes the position of a name equal to the value of its kind, which
    // holds while the enum counts from 0 without gaps.
    for (const EnumEntry& entry : EnumEntries(Kind{})) names.emplace_back(entry.name);
    for (const auto& [kind, name] : singles) names[ToInt(kind)] = name;
    // Families are written after the single rows, so a family would replace a single name given
    // for one of its colours.
    for (const Row& family : letterFamilies) AddFamily(family, BoardManager::chipTypesSimple);
    for (const Row& family : wordFamilies) AddFamily(family, BoardManager::chipTypes);
  }

  const std::string& Get(Kind kind) const {
    // A value beyond the enum throws here instead of reading past the table. An empty name is only
    // logged and still returned, so the caller goes on with it.
    const std::string& name = names.at(ToInt(kind));
    if (name.empty()) LogInfo("not set string type");
    return name;
  }

 private:
  void AddFamily(const Row& family, std::span<const std::string_view> endings) {
    // The endings must be in the colour order of the enum, red first, and be no more than the
    // family has members. BombRed has the value 6, so six endings fill 6 to 11, and a seventh
    // would rename HBombRed.
    for (int index = ToInt(family.first); std::string_view ending : endings) {
      names[index++] = family.second + std::string(ending);
    }
  }

  std::vector<std::string> names;
};

}  // namespace

const std::string& SpawnStringBlock::Get(Block kind) {
  // Coloured families that are not listed, such as PlusMoveChipRed and CandyBombRed with their
  // followers, use the enum's names, so renaming those members changes which template is looked
  // up.
  static const NameTable<Block> table(
      {
          {Block::RainbowBomb, "EffRainbow"},
          {Block::RainbowBombUse, "EffRainbowUse"},
          {Block::RainbowBombMake, "EffRainbowMake"},
          {Block::RainbowRainbowMixMake, "EffRainbowRainbowMixMake"},
          {Block::NumberChocolate, "NumberChocolateChip"},
      },
      {
          {Block::SimpleBlockRed, "EffSimple"},
          {Block::BombRed, "EffBomb"},
          {Block::HBombRed, "EffHBomb"},
          {Block::VBombRed, "EffVBomb"},
          {Block::BombMakeRed, "EffBombMake"},
          {Block::HBombMakeRed, "EffHBombMake"},
          {Block::VBombMakeRed, "EffVBombMake"},
      });
  return table.Get(kind);
}

const std::string& SpawnStringEffect::Get(Effect kind) {
  // The second list adds the endings of chipTypesSimple and the third those of chipTypes, so a
  // family moved from one list to the other gets different names. A single row can also cover one
  // colour of a family: the purple jam effects have names of their own, while the other jam
  // colours keep the enum's.
  static const NameTable<Effect> table(
      {
          {Effect::RainbowThrow, "EffRainbowThrow"},
          {Effect::BombBombMixCrush, "EffBombBombMix"},
          {Effect::HBombBombMixCrush, "EffHBombBombMix"},
          {Effect::VBombBombMixCrush, "EffVBombBombMix"},
          {Effect::HVBombMixCrush, "EffHVBombMix"},
          {Effect::RainbowRainbowMixRemove, "EffRainbowRainbowMixRemove"},
          {Effect::JamShootPurple, "Eff_jam_yellow_attack"},
          {Effect::JamSpreadPurple, "Eff_jam_yellow_damage"},
          {Effect::BringDownEffectLight, "Eff_bd_light"},
          {Effect::BringDownEffectSwallowHat, "Obstacle_bd_cap"},
          {Effect::BringDownEffectSwallowBag, "Obstacle_bd_bag"},
          {Effect::BringDownEffectSwallowShoes, "Obstacle_bd_shoes"},
          {Effect::BringDownEffectTrail, "Eff_bd_taillight"},
          {Effect::BringDownUIEffectDecrease, "Eff_Collect_Obastacle"},
          {Effect::CollectMakeRainbowBlock, "CollectMakeSpecialRainbowBlock"},
          {Effect::TextEffect5Move, "Eff_txt_5move"},
          {Effect::TextEffectShuffle, "Eff_txt_shuffle"},
          {Effect::TextEffectSweetParty, "Eff_txt_sweet_party"},
          {Effect::JellyLayerMake, "Eff_Jam_make"},
          {Effect::ChocolateJailMake, "Obstacle_chocolatejail_make"},
          {Effect::CollectBonusReward, "Eff_gauge_item"},
          {Effect::SuccessBuyMove, "Eff_Success_Buy_Move"},
          {Effect::SuccessBuyMagicHammer, "Eff_Success_Buy_magic_hammer"},
          {Effect::SuccessBuyCandyPack, "Eff_Success_Buy_candy_pack"},
          {Effect::SuccessBuyBoosterHBomb, "Eff_Success_Buy_H_Bomb"},
          {Effect::SuccessBuyBoosterVBomb, "Eff_Success_Buy_V_Bomb"},
          {Effect::TextEffectAddStuffs, "Eff_text_add_stuffs"},
          {Effect::UIEffectAddMove, "Eff_move_booster"},
          {Effect::RainbowIdleAnimation, "Eff_Rainbow_idle"},
          {Effect::SuccessBuyCandyCrane, ""},
          {Effect::SuccessBuyLife, ""},
          {Effect::DecreaseOneLife, ""},
          {Effect::TextEffectItemShuffle, ""},
          {Effect::TextEffectItemShuffle2, ""},
          {Effect::TextEffectItemShuffle3, ""},
          {Effect::GetOCCToken, ""},
      },
      {
          {Effect::SimpleChipCrushRed, "EffSimpleRemove"},
          {Effect::BombCrushRed, "EffBombRemove"},
          {Effect::HBombCrushRed, "EffHBombRemove"},
          {Effect::VBombCrushRed, "EffVBombRemove"},
      },
      {
          {Effect::CandyCollectTailRed, "Eff_Collect_"},
          {Effect::CandyCollectTailBlockRed, "Eff_Collect_block_"},
      });
  return table.Get(kind);
}

const std::string& SpawnStringGamePlaying::Get(Playing kind) {
  // Every kind of this enum has a row. A new kind without one would be looked up under its own
  // name.
  static const NameTable<Playing> table({
      {Playing::MovableBoardEffect, "Eff_board_light_04"},
      {Playing::BossCursorAppear, "Eff_Boss_stick_appear"},
      {Playing::BossCursor, "Eff_Boss_stick"},
      {Playing::BossAttack, "Eff_witch_hit"},
      {Playing::CrowMove, "Eff_Crow_move"},
      {Playing::CrowBeAttacked, "Eff_Crow_attack"},
      {Playing::CrowRemove, "Eff_Crow_remove"},
      {Playing::MagicalCrowMove, "Eff_MC_move"},
      {Playing::MagicalCrowBeAttacked, "Eff_MC_attack"},
      {Playing::MagicalCrowRemove, "Eff_MC_remove"},
      {Playing::MagicalCrowAttack, "Eff_MC_hit"},
      {Playing::MagicalCrowAttackedBlock, "Eff_MC_magic"},
      {Playing::EffectDiggingCollect, "Effect_Digging_Collect"},
      {Playing::EffectDiggingCollectTreasureG1, "Effect_Digging_Collect_Treasure_G1"},
      {Playing::EffectDiggingCollectTreasureG2, "Effect_Digging_Collect_Treasure_G2"},
      {Playing::EffectDiggingCollectTreasureG3, "Effect_Digging_Collect_Treasure_G3"},
      {Playing::PocketCollect, "Obstacle_Pocket_collect_02"},
  });
  return table.Get(kind);
}

namespace SpawnStringBlock {

// The name is looked up in the table for blocks and must be spawned from the block pool; the
// functions below all end here.
Node& GetSpawnBlockObject(Block kind, Vec2 at) { return GamePools::PoolGameBlocks().Spawn(Get(kind), at); }

Node& GetSpawnBlockObjectSimpleChip(int chipID, Vec2 at) {
  // The chipID counts from 0 for red, so 3 gives SimpleBlockGreen. It is not checked: 6 would pass
  // the end of the family and give BombRed.
  return GetSpawnBlockObject(KindAfter(Block::SimpleBlockRed, chipID), at);
}

Node& GetSpawnBlockObjectSimpleBomb(int chipID, Vec2 at) {
  return GetSpawnBlockObject(KindAfter(Block::BombRed, chipID), at);
}

Node& GetSpawnBlockObjectHBomb(int chipID, Vec2 at) {
  return GetSpawnBlockObject(KindAfter(Block::HBombRed, chipID), at);
}

Node& GetSpawnBlockObjectVBomb(int chipID, Vec2 at) {
  return GetSpawnBlockObject(KindAfter(Block::VBombRed, chipID), at);
}

Node& GetSpawnBlockObjectPlusMoveChip(int chipID, Vec2 at) {
  // This family has no stem in the table, so the template names are those of the enum, from
  // PlusMoveChipRed on.
  return GetSpawnBlockObject(KindAfter(Block::PlusMoveChipRed, chipID), at);
}

Node& GetSpawnBlockObjectBringDown(int blockID, Vec2 at) {
  // 0 is the hat, 1 the bag and 2 the shoes. A blockID of 3 would already be
  // SimpleSimpleMixEffect.
  return GetSpawnBlockObject(KindAfter(Block::BringDownObjectHat, blockID), at);
}

}  // namespace SpawnStringBlock

Node& SpawnStringEffect::GetSpawnEffectObject(Effect kind, Vec2 at) {
  return GamePools::PoolGameEffect().Spawn(Get(kind), at);
}

Node& SpawnStringEffect::SpawnFor(float seconds, Effect kind, Vec2 at) {
  // Differs from GetSpawnEffectObject in that the pool is also told how long the object lasts, so
  // the caller need not give it back.
  return GamePools::PoolGameEffect().SpawnFor(seconds, Get(kind), at);
}

Node& SpawnStringGamePlaying::GetSpawnObject(Playing kind, Vec2 at) {
  return GamePools::PoolGamePlaying().Spawn(Get(kind), at);
}

}  // namespace plosk
