/*
 * Turns the running level into JSON and checks that its board is consistent. State gathers the
 * counters, goals, result and rows of the board, with each cell written as text from what its slot
 * holds. HasResult and IsAtRest tell callers how far the level has come, and CheckBoard throws at
 * the first rule that is broken. Nothing is kept between calls: all of it is read anew from
 * GameMain::main and BoardManager::main, and only State and HasResult allow for there being no
 * game.
 */
#include "playtest/level_reader.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/blockers/rock_candy.hpp"
#include "pieces/chips/simple_chip.hpp"
#include "shell/resources/game_pools.hpp"

namespace plosk::level_reader {
namespace {

// The id is written one higher than it is stored, so a NumberChocolate with id 2 becomes "O13.3".
std::string PieceToken(const Chip* chip) {
  if (!chip || chip->chipType == ChipType::None) return "E";
  const auto* plain = dynamic_cast<const SimpleChip*>(chip);
  // A chameleon is told by its subtype, not its chipType, so the type passed to the map format has
  // to be replaced.
  const bool isChameleon = plain && plain->subType == SimpleChipSubType::Chameleon;
  if (chip->chipType == ChipType::NumberChocolate) return fmt::format("O13.{}", chip->id + 1);
  return MapData::GetChipJsonFormat(isChameleon ? ChipType::ChamelonChip : chip->chipType, chip->id + 1);
}

// Parts follow in a fixed order, joined by colons. A cell without a piece but with rock candy of
// level 2 and jelly reads "E:B2:J", while "0" means that there is no slot at all.
std::string CellText(const Slot* slot) {
  if (!slot) return "0";
  std::string text = PieceToken(slot->GetChip());
  if (const BlockInterface* block = slot->GetBlock()) {
    const std::string token = MapData::GetBlockJsonFormat(block->blockType);
    // A block for which the map format has no token is written by its name, so that it still
    // shows.
    text += ":" + (token.empty() ? std::string(NameOf(block->blockType)) : token);
  }
  if (slot->IsExistRockCandy()) text += fmt::format(":B{}", slot->rockCandy->Level());
  if (slot->IsPaintedJelly) text += ":J";
  if (slot->IsFilledSweet) text += ":MK";
  return text;
}

Json Rows() {
  Json rows = Json::array();
  // y counts from the bottom, so going downwards puts the top row first.
  for (int y = kBoardSize - 1; y >= 0; --y) {
    Json& row = rows.emplace_back();
    for (int x = 0; x < kBoardSize; ++x) row.push_back(CellText(BoardManager::main->GetSlot(x, y)));
  }
  return rows;
}

Json Goals(const GameMain& game) {
  Json goals = Json::object();
  for (const MapDataCollectBlock& goal : game.Level()->collectBlocks) {
    // A goal with a count of zero or less is treated as Null and left out.
    const CollectBlockType type = goal.count > 0 ? goal.GetCollectBlockType() : CollectBlockType::Null;
    if (type != CollectBlockType::Null) goals[NameOf(type)] = game.countOfEachTargetCount[ToInt(type)];
  }
  return goals;
}

Json Result(GameFailResultReason reason) {
  using enum GameFailResultReason;
  // Quitting by hand is no result; any other reason except Clear counts as lost.
  if (reason == None || reason == UserManualQuitButton) return nullptr;
  return reason == Clear ? "won" : "lost";
}

// Every piece in play just below the node. A piece sits below its pool's node until a cell takes it and below its
// cell's node from then on, so those are the only places where one that no cell holds can be. A pool's spares are
// inactive, and passed over.
void RequireHeldByCells(const Node& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const Node& at = parent.Child(i);
    if (!at.IsActiveInHierarchy()) continue;
    if (const Chip* chip = at.Get<Chip>(); chip && !chip->IsDestroyed() && !chip->destroing) {
      // The link has to hold both ways: the piece names a cell, and that cell names this very
      // piece.
      if (!chip->GetSlot() || chip->GetSlot()->GetChip() != chip)
        throw std::runtime_error(fmt::format("{} is held by no cell", at.name));
    }
  }
}

}  // namespace

Json State() {
  const GameMain* game = GameMain::main;
  if (!game || !game->Level()) return nullptr;
  return {{"gid", game->Level()->gid},
          {"moves", game->MoveCount()},
          {"score", game->Score()},
          {"stars", game->StarPoint},
          {"goals", Goals(*game)},
          {"result", Result(game->failReason)},
          {"board", Rows()}};
}

// True without a game as well, so it can be asked before IsAtRest, which needs one.
bool HasResult() { return !GameMain::main || GameMain::main->isGameResult; }

bool IsAtRest() {
  const GameMain& game = *GameMain::main;
  return game.IsPlayersTurn() && game.IsCompletedThrowCollectItem() && !game.IsGameSuccess(false) &&
         game.CanISpewCandyFactory();
}

void CheckBoard() {
  const auto require = [](bool holds, const Node& culprit, std::string_view complaint) {
    if (!holds) throw std::runtime_error(fmt::format("{} {}", culprit.name, complaint));
  };
  const GameMain& game = *GameMain::main;
  // Comes first, because pieces of a busy level may rightly be between cells.
  require(game.CanIWait() && !game.isLockDrop, game.node, "is still busy");
  RequireHeldByCells(GamePools::PoolGameBlocks().node);
  for (const Slot* slot : BoardManager::main->AllSlots()) {
    RequireHeldByCells(slot->node);
    const Chip* chip = slot->GetChip();
    if (!chip) continue;
    require(chip->GetSlot() == slot, slot->node, "holds a piece that belongs elsewhere");
    require(chip->node.IsActiveInHierarchy() && !chip->destroing, slot->node, "holds a piece that is gone");
    require(SamePosition(chip->node.Position(), slot->node.Position()), slot->node,
            "holds a piece that lies beside it");
  }
}

}  // namespace plosk::level_reader
