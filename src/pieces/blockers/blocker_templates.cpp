/*
 * Registers blocker templates by name; a template is a builder that turns a bare node into a
 * finished blocker. AddBlockerTemplates is the way in, and it hands Templates the closures made by
 * Plain, CrowWith and PestWith, or a plain function such as BuildYarn. BuildBlock does the common
 * work of sorting, component, crush effect and basic clips, which the creature, yarn and dig
 * builders then extend, while crows are put together separately. The names are a contract with the
 * code that places blocks: Ribbon::TieBoard and Yarn::StringBoard pass "Ribbon" and "Yarn" to
 * PutBlock, so a rename has to be made on both sides.
 */
#include "pieces/blockers/blocker_templates.hpp"

#include "board/board_manager.hpp"
#include "pieces/blockers/blocker_clips.hpp"
#include "pieces/blockers/candy_factory.hpp"
#include "pieces/blockers/chains/ribbon.hpp"
#include "pieces/blockers/chains/yarn.hpp"
#include "pieces/blockers/creatures/crow.hpp"
#include "pieces/blockers/creatures/green_slime.hpp"
#include "pieces/blockers/creatures/pastry_bag.hpp"
#include "pieces/blockers/dig.hpp"
#include "pieces/blockers/goal_blockers.hpp"
#include "pieces/piece_colors.hpp"
#include "shell/layers.hpp"

namespace plosk {
namespace {

namespace clips = blocker_clips;

// Characters reach over the edges of their cells, and so are drawn over the blocks around them.
constexpr Sorting kCharacter{Layer::kBlockers, 10};

// `crushEffect` names what bursts from it at a hit.
template <class Block, class... Args>
Block& BuildBlock(Node& node, std::string crushEffect, Args... args) {
  // The arguments go straight to the block's constructor, so their number and order must match it.
  auto& block = node.SetSorting({Layer::kBlockers}).Add<Block>(args...);
  // Set after construction, so a block's constructor can't rely on it.
  block.TemplateCrushPoolObject = std::move(crushEffect);
  // Builders that need further clips add them to this same Animator, which they reach through
  // Require.
  node.Add<Animator>().Add(clips::Flinch()).Add(clips::Appear()).AddTriggered("SetIdle", clips::Wiggle("Fidget"));
  return block;
}

// For blocks that need nothing beyond BuildBlock.
template <class Block, class... Args>
Builder Plain(std::string crushEffect, Args... args) {
  // Captures by copy, because the closure is run after this call has returned, and possibly many
  // times.
  return [=](Node& node) { BuildBlock<Block>(node, crushEffect, args...); };
}

// Skips BuildBlock, since a crow has its own idle and fidget clips and no Appear. The stem names
// the pictures: "blockers/crow" gives the sprite "blockers/crow_idle".
template <class Bird>
Builder CrowWith(std::string pictures, std::string crushEffect) {
  return [=](Node& node) {
    auto& crow = node.SetSorting(kCharacter).Add<Bird>();
    crow.TemplateCrushPoolObject = crushEffect;
    crow.body.SetSprite(pictures + "_idle");
    node.Add<Animator>()
        .AddDefault(clips::CrowIdle(pictures))
        .AddTriggered("SetIdle", clips::CrowFidget(pictures))
        .Add(clips::Flinch())
        .Add(clips::CrowHop(pictures))
        .Add(clips::CrowHit(pictures))
        .Add(clips::CrowAttack(pictures));
  };
}

// The action is the one clip that differs between these creatures; the rest varies just by picture
// stem.
template <class Creature>
Builder PestWith(std::string pictures, std::string crushEffect, Clip action) {
  return [=](Node& node) {
    BuildBlock<Creature>(node, crushEffect).body.SetSprite(pictures + "_idle");
    // Has to follow BuildBlock, which sets the plain blocker sorting that this call replaces.
    node.SetSorting(kCharacter).AddChild("Stars", {0, 26}).Add<Image>();
    node.Require<Animator>()
        .AddDefault(clips::Breathe())
        .Add(clips::Stunned(pictures))
        .Add(clips::Recover())
        .Add(clips::Dead(pictures))
        .Add(action);
  };
}

// Has the shape of a Builder itself, so it is registered by name, without a call.
// Yarn::CrushClothButtonAllLevel poses "Spin", which is why that clip is added.
void BuildYarn(Node& node) {
  BuildBlock<Yarn>(node, "ClothButtonCrush");
  node.Require<Animator>().Add(clips::Spin());
}

// Eight families at three levels give 24 templates, and the blank one makes 25. Candy at level 2
// becomes "Obstacle_D_normal_Candy_lv2".
void AddDigBlocks(Templates& templates) {
  using enum Dig::Find;
  struct Family {
    Dig::Find find;
    const char* stem;
    std::string picture;
  };
  const Family families[] = {{Nothing, "normal", ""},
                             {Candy, "normal_Candy", "blockers/buried_candy"},
                             {Bomb, "Question_b1", "blockers/buried_bomb"},
                             {Moves, "Question_b2", "blockers/buried_moves"},
                             {Column, "Question_b3", "blockers/buried_column"},
                             {Gold, "normal_Treasure_G1", "blockers/buried_gold"},
                             {Silver, "normal_Treasure_G2", "blockers/buried_silver"},
                             {Bronze, "normal_Treasure_G3", "blockers/buried_bronze"}};
  for (const Family& family : families) {
    for (int level = 1; level <= 3; ++level) {
      // Copies the whole Family although the loop variable is a reference; the array is gone by
      // the time the builder runs.
      templates.Add(fmt::format("Obstacle_D_{}_lv{}", family.stem, level), [=](Node& node) {
        AddImage(BuildBlock<Dig>(node, "DigCrush", family.find, level).body.node, family.picture);
      });
    }
  }
  templates.Add("Obstacle_D_Blank", Plain<DigBlank>(""));
}

}  // namespace

void AddBlockerTemplates(Templates& templates) {
  templates.Add("ChocolateJail", Plain<ChocolateJail>("ChocolateJailCrush"));
  for (int level = 1; level <= 3; ++level)
    templates.Add(fmt::format("Obstacle_Crunky_lv{}", level), Plain<Crunky>(Crunky::CrushEffectOf(level), level));
  // The id indexes chipTypesSimple here and is also the colour given to the block, so that table
  // needs an entry for every id below kPieceColorCount.
  for (int id = 0; id < kPieceColorCount; ++id) {
    const std::string letter(BoardManager::chipTypesSimple[id]);
    templates.Add("Obstacle_Sprite_Drink_" + letter, Plain<SpriteDrink>("Splash" + letter, id));
    templates.Add("Eff_jam_" + letter, Plain<CandyFactory>("Splash" + letter, id));
  }
  templates.Add("Obstacle_MilkCarton", Plain<MilkCarton>("MilkSplash"));
  templates.Add("FruitsBox", Plain<FruitsBox>("BlockCrush"));

  templates.Add("Eff_Crow_idle", CrowWith<Crow>("blockers/crow", "Eff_Crow_attack"));
  templates.Add("Eff_MC_idle", CrowWith<MagicalCrow>("blockers/magical_crow", "Eff_MC_attack"));
  templates.Add("Obstacle_Slime_body_idle",
                PestWith<GreenSlimeParent>("blockers/slime", "GreenSlimePop",
                                           clips::Strain("Breed", "blockers/slime_breed", .5f)));
  templates.Add("Obstacle_Slime_idle", Plain<GreenSlimeChild>("GreenSlimePop"));
  templates.Add("Obstacle_pastrybag_idle",
                PestWith<PastryBag>("blockers/pastry_bag", "ChocolateJailCrush",
                                    clips::Strain("Shoot", "blockers/pastry_bag_shoot", .567f)));
  templates.Add("Yarn", BuildYarn);
  templates.Add("Ribbon", Plain<Ribbon>(""));

  templates.Add("Obstacle_Pocket", Plain<Pocket>(""));
  templates.Add("Obstacle_gingerman_idle", Plain<RescueFriend>(""));
  templates.Add("ConnectionObj", Plain<ConnectionObj>(""));
  templates.Add("Obstacle_Number_Chocolate", Plain<NumberChocolateBlock>("FoilCrush"));
  AddDigBlocks(templates);
}

}  // namespace plosk
