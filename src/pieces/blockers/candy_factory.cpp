/*
 * Counts hits on a jar down to zero and then has it throw jam at random pieces, which are replaced
 * by pieces of its own colour. BlockCrush takes one hit at a time and SpewCandyByBooster empties
 * the count at once; both end in Spread, which waits for the game loop, starts a Shoot per target
 * and refills the count. SpewingCandyFactoryCount on GameMain is raised while shots are under way,
 * so each raise needs its matching decrease.
 */
#include "pieces/blockers/candy_factory.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/lob.hpp"
#include "pieces/chip.hpp"
#include "pieces/piece_colors.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {

// SpewCandyID is initialised before the body runs, as SetNeeded reads it to choose the picture.
CandyFactory::CandyFactory(int id) : BlockInterface({.hammer = true, .nearSlot = true}), SpewCandyID(id) {
  SetNeeded(CreateCount);
}

void CandyFactory::Initialize() {
  HoldSlot();
  BoardManager::main->listCandyFactory.emplace_back(this);
}

// The picture number is the hits already taken: with 3 needed it is 0, with 1 needed it is 2.
void CandyFactory::SetNeeded(int hits) {
  needCreateCandyCount = hits;
  body.SetSprite(fmt::format("blockers/factory_{}_{}", kPieceColors[SpewCandyID].name, CreateCount - hits));
}

void CandyFactory::BlockCrush(int, int) {
  // A count of zero means that a spread is waiting or running, so further hits are dropped until
  // Spread refills the jar.
  if (!TakeHit() || GameMain::main->isGameResult || needCreateCandyCount == 0) return;
  SetNeeded(needCreateCandyCount - 1);
  ShowCrushEffect();
  SoundSFX::PlayCap(SFXIndex::JamFilling);
  if (needCreateCandyCount == 0) Start(Spread(SpewCandyCount, 0));
}

void CandyFactory::SpewCandyByBooster(BoosterType booster) {
  if (booster != BoosterType::Hammer && booster != BoosterType::CandyPack) return;
  SetNeeded(0);
  // Six shots; the hammer starts them a tenth of a second apart, the candy pack all together.
  Start(Spread(2 * SpewCandyCount, booster == BoosterType::Hammer ? .1f : 0));
}

std::vector<Slot*> CandyFactory::Targets() const {
  std::vector<Slot*> cells = BoardManager::main->AllSlots();
  std::erase_if(cells, [this](const Slot* cell) {
    const Chip* piece = cell->GetChip();
    return !piece || piece->chipType != ChipType::SimpleChip || piece->id == SpewCandyID || cell->GetBlock() ||
           cell->isSafeObs;
  });
  // Taking cells from the front of a shuffled list gives a random choice without repeats. The list
  // may be shorter than the number of shots, or empty.
  Random().Shuffle(cells);
  return cells;
}

Routine CandyFactory::Spread(int shots, float interval) {
  GameMain& game = *GameMain::main;
  co_await Until([&game] { return game.canBombCandyFactory && game.CanIWait() && game.CanISpewCandyFactory(); });
  // Follows the wait with no suspension between them, so the conditions still hold when the count
  // goes up.
  ++game.SpewingCandyFactoryCount;
  co_await Seconds(Random().Range(.01f, .1f));

  RoutineHandle lastShot;
  for (Slot* target : Targets()) {
    // Compares before it decrements: 3 shots pass at 3, 2 and 1, and the fourth cell ends the
    // loop.
    if (shots-- == 0) break;
    lastShot = Start(Shoot(target));
    if (interval > 0) co_await Seconds(interval);
  }
  // Shots all take the same time, so the last one started is the last to land.
  co_await lastShot;

  --game.SpewingCandyFactoryCount;
  SetNeeded(CreateCount);
  co_await Until([&game] { return game.CanIWait(); });
  game.SetBestMovesNull();
}

Routine CandyFactory::Shoot(Ref<Slot> target) {
  const Vec2 landing = target->node.Position();
  SoundSFX::PlayCap(SFXIndex::JamThrowing);
  Lob(KindAfter(SpawnStringEffectType::JamShootRed, SpewCandyID), node.Position() + Vec2(0, 30), landing);
  co_await Seconds(kLobTime);
  SpawnStringEffect::SpawnFor(1.9f, KindAfter(SpawnStringEffectType::JamSpreadRed, SpewCandyID), landing);
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  // The cell may have changed while the jam was in the air; if its piece is gone or a block now
  // covers it, the shot just splashes.
  if (!target->GetChip() || target->GetBlock()) co_return;
  target->GetChip()->HideChip(false);
  BoardManager::main->GetNewSimpleChip(target->x, target->y, landing, SpewCandyID);
}

}  // namespace plosk
