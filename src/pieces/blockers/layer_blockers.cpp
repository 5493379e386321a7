/*
 * Handles hits on blockers that stand still until they are broken. A hit that passes the tests
 * shows its effect, then takes off a layer or ends the block. Covers also keep their cell's
 * SlotGravity switched off from Initialize until a break is over. Cartons act together through the
 * milk height in GameMain and a list on the board.
 */
#include "pieces/blockers/layer_blockers.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/piece_colors.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {

void Cover::Initialize() {
  HoldSlot();
  slot->slotGravity->SetEnabled(false);
}

// Marks the block as destroyed at once, but keeps it for the given seconds with its picture
// hidden. Gravity comes back only then, and the rescue check follows Remove, so that it looks at
// the cell without its cover.
void Cover::Break(float seconds) {
  destroying = true;
  ShowCrushEffect();
  body.node.SetActive(false);
  After(seconds, [this] {
    slot->slotGravity->SetEnabled(true);
    Remove();
    GameMain::main->CheckRescueGingerMan(slot->x, slot->y);
  });
}

ChocolateJail::ChocolateJail() : Cover({.hammer = true, .candyPack = true}, "blockers/jail") {
  blockType = IBlockType::ChocolateJail;
  aniType = IdleAnimationType::ChocolateJail;
}

void ChocolateJail::BlockCrush(int, int) {
  if (!TakeHit()) return;
  GameMain::main->PrevThrowCollectItem(CollectBlockType::ChocolateJail);
  GameMain::main->DecreaseCollect(CollectBlockType::ChocolateJail, false);
  SoundSFX::PlayCap(SFXIndex::ChocolateJailRemove);
  Break(.5f);
}

Crunky::Crunky(int level) : BlockInterface(kBrittle, fmt::format("blockers/crunky_{}", level)), level(level) {}

std::string Crunky::CrushEffectOf(int level) { return fmt::format("CrunkyCrush{}", level); }

void Crunky::BlockCrush(int, int) {
  if (!TakeHit()) return;
  SoundSFX::Play(SFXIndex::CrackerRemove);
  // Chosen before the level drops, because the crumbs belong to the coat being lost: a block of
  // level 3 uses CrunkyCrush3 and then shows crunky_2.
  TemplateCrushPoolObject = CrushEffectOf(level);
  ShowCrushEffect();
  if (--level > 0) return body.SetSprite(fmt::format("blockers/crunky_{}", level));
  GameMain::main->DecreaseCollect(CollectBlockType::Crunky, true);
  Remove();
}

SpriteDrink::SpriteDrink(int id) : BlockInterface(kBrittle), DrinkID(id) {}

void SpriteDrink::Initialize() {
  HoldSlot();
  // The kinds run in threes: offsets 0, 1 and 2 from the first give 1, 2 and 3 bottles, and offset
  // 3 starts again at 1.
  Level = (ToInt(blockType) - ToInt(IBlockType::SpriteDrink_1_HP1)) % 3 + 1;
  ShowBottles();
}

void SpriteDrink::ShowBottles() {
  body.SetSprite(fmt::format("blockers/drink_{}_{}", kPieceColors[DrinkID].name, Level));
}

void SpriteDrink::BlockCrush(int fromCrushId, int subId) {
  if (TakeHit() && (fromCrushId == DrinkID || subId == DrinkID)) CrushSpriteDrink();
}

void SpriteDrink::CrushSpriteDrink() {
  // CrushByForce gets here without passing TakeHit, so the test is needed here too.
  if (destroying) return;
  ShowCrushEffect();
  if (--Level > 0) return ShowBottles();
  GameMain::main->DecreaseCollect(CollectBlockType::CarbonatedDrink, true);
  Remove();
  GameMain::main->CheckRescueGingerMan(slot->x, slot->y);
}

MilkCarton::MilkCarton() : BlockInterface({.hammer = true, .candyPack = true}, "blockers/milk_carton") {}

void MilkCarton::Initialize() {
  HoldSlot();
  BoardManager::main->listMilkCarton.emplace_back(this);
}

void MilkCarton::BlockCrush(int, int) {
  if (destroying) return;
  GameMain& game = *GameMain::main;
  BoardManager& board = *BoardManager::main;
  ShowCrushEffect();
  board.GenerateMilkTileRow(++game.curOreoMilkHeight);
  // The height is shared, so hits on different cartons add up. Testing for equality makes the
  // clean-up run on the one hit that reaches the target.
  if (game.curOreoMilkHeight != game.targetOreoMilkHeight) return;

  game.canMakeOreoCracker = true;
  for (Node* bell : std::exchange(board.listCowBell, {})) {
    if (bell) bell->Destroy();
  }
  // The list is emptied before the walk, so removals can't disturb the loop. The carton that was
  // hit is normally in it and goes with the rest.
  for (MilkCarton* carton : std::exchange(board.listMilkCarton, {})) {
    if (carton) carton->DestroyMilkCarton();
  }
}

void MilkCarton::DestroyMilkCarton() {
  ShowCrushEffect();
  Remove();
}

void FruitsBox::RemoveBlock() {
  ShowCrushEffect();
  Remove();
}

}  // namespace plosk
