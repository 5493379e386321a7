#include "playtest/auto_player.hpp"

#include "board/board_manager.hpp"
#include "board/slot.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/chip.hpp"

namespace plosk {
namespace {

// Worths, in plain pieces cleared.
constexpr float kGoalItem = 4;
constexpr float kObstacle = 3;
constexpr float kSpecialMade = 5;
constexpr float kCombination = 22;
// Low matches stir more of the board.
constexpr float kDepth = .08f;

bool IsWanted(CollectBlockType type) { return GameMain::main->countOfEachTargetCountPreValue[ToInt(type)] > 0; }

bool IsColorWanted(int color) { return color >= 0 && IsWanted(static_cast<CollectBlockType>(color)); }

bool IsRewardWanted(ChipType reward) {
  switch (reward) {
    case ChipType::HBomb: return IsWanted(CollectBlockType::MakeHBomb);
    case ChipType::VBomb: return IsWanted(CollectBlockType::MakeVBomb);
    case ChipType::SimpleBomb: return IsWanted(CollectBlockType::MakeSimpleBomb);
    default: return IsWanted(CollectBlockType::MakeRainbowChip);
  }
}

// Whether something that must be brought down would come to fall through the cell.
bool LiesInDropPath(const Slot& slot) {
  const Slot* above = &slot;
  for (int step = 0; step < 2 * kBoardSize && (above = above->GetNearSlotDropHead()); ++step) {
    const Chip* chip = above->GetChip();
    if (chip && (chip->chipType == ChipType::BringDown || chip->chipType == ChipType::OreoCracker)) return true;
  }
  return false;
}

float WorthOfCrush(const Slot& slot, bool spreadsJelly) {
  float worth = 1 + kDepth * static_cast<float>(kBoardSize - slot.y);
  if (spreadsJelly && !slot.IsPaintedJelly) worth += kGoalItem;
  if (slot.IsExistRockCandy()) worth += kGoalItem;
  if (slot.GetBlock()) worth += kObstacle;
  if (LiesInDropPath(slot)) worth += kGoalItem;
  if (const Chip* chip = slot.GetChip(); chip && chip->chipType == ChipType::NumberChocolate) worth += 2 * kGoalItem;
  for (const Side side : Utils::straightSides) {
    const Slot* near = BoardManager::main->GetNearSlot(slot.x, slot.y, side);
    if (!near) continue;
    if (near->GetBlock() && near->GetBlock()->CanBeCrushedByNearSlot()) worth += kObstacle;
    if (near->IsFilledSweet && slot.IsExistRockCandy()) worth += kObstacle;
  }
  return worth;
}

float WorthOf(const Solution& match) {
  std::vector<const Slot*> slots;
  for (const BoardPosition cell : match.Cells()) slots.push_back(BoardManager::main->GetSlot(cell));
  const bool spreadsJelly = std::ranges::any_of(slots, &Slot::IsPaintedJelly);
  // Special pieces in the match weigh more than one each.
  auto worth = static_cast<float>(match.potential - std::ssize(slots));
  for (const Slot* slot : slots)
    worth += WorthOfCrush(*slot, spreadsJelly) + (IsColorWanted(match.color) ? kGoalItem : 0);
  if (match.IsCreateItemBlock()) worth += kSpecialMade * (IsRewardWanted(match.Reward()) ? 5 : 1);
  return worth;
}

float WorthOf(const BoardSnapshot& board, const Move& move) {
  if (move.solution) return WorthOf(*move.solution);
  const BoardSnapshot::Piece &a = board[move.from].piece, &b = board[move.to].piece;
  const bool takesWantedColor = IsColorWanted(a.color) || IsColorWanted(b.color);
  return kCombination + static_cast<float>(a.potential + b.potential) + (takesWantedColor ? kGoalItem : 0);
}

// The cells that a candy would roll over; nothing if it cannot set off that way.
float WorthOfRoll(const Slot& candy, Side side) {
  const Slot* first = candy.Item(side);
  if (!first || !first->canBeControl || !candy.canBeControl || candy.GetBlock()) return 0;
  float worth = 0;
  for (const Slot* slot = first; slot; slot = slot->Item(side)) worth += WorthOfCrush(*slot, candy.IsPaintedJelly);
  return worth;
}

}  // namespace

std::optional<CellDrag> ChooseDrag() {
  std::optional<CellDrag> best;
  float bestWorth = 0;
  const auto consider = [&](CellDrag drag, float worth) {
    if (worth > bestWorth) std::tie(best, bestWorth) = std::pair(drag, worth);
  };

  const BoardSnapshot board = GameMain::Snapshot();
  const auto isCandy = [&](BoardPosition cell) { return board[cell].piece.type == ChipType::CandyChip; };
  for (const Move& move : FindMoves(board)) {
    // A candy that is dragged rolls away instead of swapping.
    consider(isCandy(move.from) ? CellDrag{move.to, move.from} : CellDrag{move.from, move.to}, WorthOf(board, move));
  }
  for (const BoardPosition cell : kAllPositions) {
    if (!isCandy(cell)) continue;
    for (const Side side : Utils::straightSides)
      consider({cell, cell.Toward(side)}, WorthOfRoll(*BoardManager::main->GetSlot(cell), side));
  }
  return best;
}

}  // namespace plosk
