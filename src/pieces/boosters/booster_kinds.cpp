/*
 * Gives each booster of the bar its effect on the board. The tap boosters supply an Apply, which
 * TapBooster::Work runs while play is stopped, and their use is complete when Apply ends. The
 * shuffle needs no cell, so it runs a routine of its own and completes its use from a callback.
 * Boosters that put a piece of their own on a cell call MakeRoom first, and must give back the
 * piece it returns.
 */
#include "pieces/boosters/booster_kinds.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "engine/services/preferences.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/boosters/in_game_ui_booster_using_guide.hpp"
#include "pieces/combinations/rainbow_mix_effects.hpp"
#include "pieces/effects/effect_kit.hpp"
#include "pieces/piece_colors.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/resources/game_pools.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

// Pieces that have to reach the bottom whole.
bool IsCargo(const Chip& piece) {
  return piece.chipType == ChipType::BringDown || piece.chipType == ChipType::OreoCracker;
}

// Hits what is on a cell, to make room for a booster's own piece. Returns the piece that must get the cell back.
Chip* MakeRoom(Slot& cell) {
  Chip* piece = cell.GetChip();
  // A blocker takes the hit alone, and the piece with it, if there is one, goes back to the caller
  // unharmed.
  if (cell.GetBlock()) {
    BoardManager::main->BlockCrush(cell.x, cell.y, false);
    return piece;
  }
  if (!piece || IsCargo(*piece)) return piece;
  piece->DestroyChip();
  return nullptr;
}

}  // namespace

BoosterMagicHammer::BoosterMagicHammer()
    : TapBooster(BoosterType::Hammer, "BOOSTER_GUIDE_HAMMER", SFXIndex::GameItemButtonClickHammer) {
  // IsMagicHammerUsing is static and asks the hammer built last.
  current = this;
}

bool BoosterMagicHammer::CheckCanCrush(const Slot& cell) const {
  if (!cell.canBeCrush) return false;
  // A blocker decides alone, whatever piece shares its cell. Without one, the cell needs a piece
  // that is neither cargo nor a CandyChip.
  if (const BlockInterface* block = cell.GetBlock()) return block->EnableBoosterHammer();
  const Chip* piece = cell.GetChip();
  return piece && !IsCargo(*piece) && piece->chipType != ChipType::CandyChip;
}

Routine BoosterMagicHammer::Apply(Ref<Slot> cell) {
  GamePools::PoolGameEffect().SpawnFor(1.3f, "Eff_item_hammer", cell->node.Position());
  co_await Seconds(.5f);
  BoardManager::main->SlotCrush(cell->x, cell->y, {.scoreType = ScoreType::ChipCrushByItemBlock});
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  fx::ShakeBoard(5, .2f);
  // The blocker is looked up after SlotCrush, so this second hit goes to whatever the cell holds
  // by then.
  if (BlockInterface* block = cell->GetBlock()) block->CrushByBooster(boosterType);
}

BoosterCandyPack::BoosterCandyPack()
    : TapBooster(BoosterType::CandyPack, "BOOSTER_GUIDE_CANDYPACK", SFXIndex::GameItemButtonClickCandyBomb) {}

Routine BoosterCandyPack::Apply(Ref<Slot> cell) {
  GamePools::PoolGameEffect().SpawnFor(4, "Eff_item_candypack_bomb", cell->node.Position());
  SoundSFX::Play(SFXIndex::GameItemUseCandyBomb);
  co_await Seconds(.16f);
  fx::ShakeBoard(3, .3f);
  co_await Seconds(2.14f);

  // Held as a Ref because the routine waits for the whole blast before it tests the piece again
  // and puts it back.
  const Ref<Chip> spared = MakeRoom(*cell);
  auto& blast = static_cast<RainbowRainbowMixEffect&>(
      BombMixEffect::SpawnIn(*cell, SpawnStringBlockType::RainbowRainbowMixEffect));
  // Nothing may fall into the cell between the end of the blast and the return of its piece.
  cell->PauseGravity();
  blast.BoosterKingCandyEffect();
  // Work goes on only when Apply ends, so this wait keeps the stock and the turn's end until the
  // blast is back in its pool.
  co_await While([&blast] { return Pool::IsSpawned(blast.node); });
  // The piece must be back before gravity resumes, or another could fall into the empty cell.
  if (spared) cell->SetChip(spared);
  cell->ResumeGravity();
}

BoosterLineBomb::BoosterLineBomb(BoosterType type)
    : TapBooster(type, type == BoosterType::HBomb ? "BOOSTER_GUIDE_HBOMB" : "BOOSTER_GUIDE_VBOMB",
                 SFXIndex::GameItemButtonClickCandyBomb) {}

Routine BoosterLineBomb::Apply(Ref<Slot> cell) {
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  // The colour is read before MakeRoom, which may destroy the piece. A blocked or empty cell, or a
  // piece whose id is no piece colour, gives 0.
  const Chip* piece = cell->GetBlock() ? nullptr : cell->GetChip();
  const int colour = piece && IsPieceColor(piece->id) ? piece->id : 0;
  Chip* spared = MakeRoom(*cell);

  const auto spawn = boosterType == BoosterType::HBomb ? SpawnStringBlock::GetSpawnBlockObjectHBomb
                                                       : SpawnStringBlock::GetSpawnBlockObjectVBomb;
  Chip& bomb = spawn(colour, cell->node.Position()).Require<Chip>();
  cell->SetChip(&bomb);
  // The last argument makes DestroyChip ignore a blocker. One that outlived MakeRoom's hit would
  // otherwise take this hit too, and the bomb would not go off.
  bomb.DestroyChip(-1, Side::Null, true);
  // When the bomb leaves later, Chip::ParentRemove does not empty the cell, as it holds another
  // piece by then.
  if (spared) cell->SetChip(spared);
  co_return;
}

BoosterShuffle::BoosterShuffle() : LevelBooster(BoosterType::Shuffle) { ShowPrice(fmt::format("x {}", itemPrice)); }

void BoosterShuffle::UseBooster(bool isTutorial) {
  // onSelect stays set until the shuffle is over, so a second press meanwhile does nothing, even
  // in a tutorial.
  if (onSelect || (!isTutorial && !IsBoardReady())) return;
  // Buying is tried only when the stock is empty and the player is online. It adds one to the
  // stock, which the shuffle then uses up.
  if (Stock() > 0 || (RequireOnline() && OnPressBuyItem())) GameMain::main->Start(Shuffle(isTutorial));
}

bool BoosterShuffle::OnPressBuyItem() {
  LogInfo("OnPressBuyItem");
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.Coin < itemPrice) {
    AppEventManager::m_TempBox.coinCategory = CoinCategory::InGameItem;
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    PopupManager::Instance().OpenPopupShopCoin();
    return false;
  }
  // The batch lasts until the method returns, so the new booster and its payment are written
  // together.
  const Preferences::Batch together(Prefs());
  player.IncreaseBoosterData(boosterType, itemCount, ItemEarnedBy::Purchased_with_Coins);
  player.DecreaseCoin(itemPrice);
  return true;
}

Routine BoosterShuffle::Shuffle(bool isTutorial) {
  Select(isTutorial);
  // The empty text shows no card, but still rests the other boosters.
  if (guide) guide->Show(*this, "");
  co_await Until([] { return GameMain::main->CanIWait(); });
  SoundSFX::Play(SFXIndex::Shuffle);
  // A shuffle that the board refuses after all stays in stock.
  co_await GameMain::main->ShuffleBooster([this] { CompleteUseBooster(); });
  // The base version is named because this class's own CancelBooster does nothing, which keeps the
  // cancel event from breaking into a shuffle. It clears onSelect, so the button works again.
  LevelBooster::CancelBooster();
}

}  // namespace plosk
