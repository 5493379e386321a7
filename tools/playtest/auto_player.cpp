/*
 * Scores the moves open on the running board by what they would clear at once, and picks a drag.
 * ChooseDrag first has VisitMoves offer it the swaps, then tries to roll the candies in the
 * straight directions. The worth of a match is summed cell by cell: the cell itself, blocks beside
 * it and the blast of a bomb in it, with extra for what the level's goals want. Pieces after a
 * swap are read from a snapshot, while blocks and floor come from the live BoardManager, so a
 * level must be running.
 */
#include "playtest/auto_player.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/chip.hpp"

namespace plosk {
namespace {

// Worths, in plain pieces cleared.
constexpr float kGoalItem = 4;
constexpr float kObstacle = 3;
// A goal item of which a level has few, or that is hard to reach.
constexpr float kPrize = 10;
// Counts five times if a goal wants the piece: 5 * 7 = 35, which is more than the base worth of a
// combination.
constexpr float kSpecialMade = 7;
constexpr float kCombination = 30;
// Low matches stir more of the board.
constexpr float kDepth = .08f;

bool IsWanted(CollectBlockType type) { return GameMain::main->countOfEachTargetCountPreValue[ToInt(type)] > 0; }

// A colour's number doubles as its CollectBlockType. The test for negative numbers must come
// first, because IsWanted uses the type as an index and -1 stands for no colour.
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
  // The search starts above the cell, so the cell's own piece does not count. The limit on steps
  // ends the walk even if the links between slots form a loop.
  const Slot* above = &slot;
  for (int step = 0; step < 2 * kBoardSize && (above = above->GetNearSlotDropHead()); ++step) {
    if (above->bringDownEndSlot) return false;
    const Chip* chip = above->GetChip();
    if (chip && (chip->chipType == ChipType::BringDown || chip->chipType == ChipType::OreoCracker)) return true;
  }
  return false;
}

// On a road only the rock candy between the milk and the next friend, or the exit, is in the way.
float WorthOnRoad(const Slot& slot) {
  const BoardManager& board = *BoardManager::main;
  const auto steps = [](const Slot& a, const Slot& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); };
  // Both distances are counted in straight steps to the nearest such cell, and stay at kBoardSize
  // if there is none. A cell 2 from the milk and 3 from its aim is worth 2 * 10 / 5 = 4; with 1
  // and 1 it is worth 10. The lower limit of 1 on the sum avoids a division by zero.
  int toMilk = kBoardSize, toAim = kBoardSize;
  for (const BoardPosition cell : kAllPositions) {
    const Slot* other = board.GetSlot(cell);
    if (!other) continue;
    const bool isFriend = other->GetBlock() && other->GetBlock()->blockType == IBlockType::RescueFriend;
    if (other->IsFilledSweet) {
      toMilk = std::min(toMilk, steps(slot, *other));
    } else if (isFriend || board.boardData->IsExitPosition(cell.x, cell.y)) {
      toAim = std::min(toAim, steps(slot, *other));
    }
  }
  return 2 * kPrize / static_cast<float>(std::max(toMilk + toAim, 1));
}

float WorthOfRockCandy(const Slot& slot) {
  const BoardManager& board = *BoardManager::main;
  if (board.Goal() == GoalTarget::TumbleVale) return WorthOnRoad(slot);
  const bool coversFigure = board.boardData->rescueGinerManSize[slot.Position()] != RescueGingerManSize::Null;
  // The condition takes in both sides of the ||, so either reason alone gives the full worth.
  return coversFigure || IsWanted(CollectBlockType::RockCandy) ? kGoalItem : 0;
}

// The first test that fits decides, so the worthless types must be sorted out before the fallback,
// which makes any other block an obstacle.
float WorthOfHit(const BlockInterface& block, int color) {
  using enum IBlockType;
  const IBlockType type = block.blockType;
  if (type == Pocket || type == RescueFriend || type == DiggingBlank || MapData::IsNumberChocolate(type)) return 0;
  if (type == PastryBag || type == GreenSlime) return 1;
  if (type == Crow || type == MagicalCrow) return 2 * kPrize;
  // The types run in threes, one for each HP of a drink, so an offset of 4 gives 4 / 3 = 1 and
  // asks for colour 1. A blow without a colour, at -1, matches no drink.
  if (IsBlockBetween(type, SpriteDrink_1_HP1, SpriteDrink_6_HP3))
    return (ToInt(type) - ToInt(SpriteDrink_1_HP1)) / 3 == color ? kPrize : 0;
  const bool isPrize = type == MilkCarton || IsBlockBetween(type, Digging_HP1_Collect, Digging_HP3_Bomb3) ||
                       IsBlockBetween(type, Digging_HP1_Treasure_G1, Digging_HP3_Treasure_G3) ||
                       (type == ChocolateJail && IsWanted(CollectBlockType::ChocolateJail));
  return isPrize ? kPrize : kObstacle;
}

// What strikes a cell.
struct Blow {
  int color = -1;
  bool spreadsJelly = false;
};

// A block takes the blow alone, so the piece, jelly and rock candy in its cell add nothing. In an
// open cell the base worth grows as y falls: at y = kBoardSize - 5 it is 1 + .08 * 5 = 1.4.
float WorthOfCrush(const Slot& slot, Blow blow) {
  if (slot.GetBlock()) return WorthOfHit(*slot.GetBlock(), blow.color);
  float worth = 1 + kDepth * static_cast<float>(kBoardSize - slot.y);
  if (blow.spreadsJelly && !slot.IsPaintedJelly) worth += kGoalItem;
  if (slot.IsExistRockCandy()) worth += WorthOfRockCandy(slot);
  if (LiesInDropPath(slot)) worth += kGoalItem;
  if (const Chip* chip = slot.GetChip(); chip && chip->chipType == ChipType::NumberChocolate) worth += kPrize;
  return worth;
}

// A block that touches two matched cells is counted once for each of them.
float WorthOfSplash(const Slot& slot, int color) {
  float worth = 0;
  for (const Side side : Utils::straightSides) {
    const Slot* near = BoardManager::main->GetNearSlot(slot.x, slot.y, side);
    const BlockInterface* block = near ? near->GetBlock() : nullptr;
    if (block && block->CanBeCrushedByNearSlot()) worth += WorthOfHit(*block, color);
  }
  return worth;
}

bool Reaches(ChipType bomb, int dx, int dy) {
  if (bomb == ChipType::HBomb) return dy == 0;
  if (bomb == ChipType::VBomb) return dx == 0;
  return bomb == ChipType::SimpleBomb && std::abs(dx) <= 1 && std::abs(dy) <= 1;
}

bool IsBomb(ChipType piece) {
  return piece == ChipType::HBomb || piece == ChipType::VBomb || piece == ChipType::SimpleBomb;
}

// Nothing for a piece that is no bomb.
float WorthOfBlast(ChipType piece, BoardPosition at, Blow blow) {
  if (!IsBomb(piece)) return 0;
  float worth = 0;
  for (const BoardPosition cell : kAllPositions) {
    // The bomb's own cell is left out because the match has already counted it. Bombs caught in
    // the blast add no blasts of their own.
    if (cell == at || !Reaches(piece, cell.x - at.x, cell.y - at.y)) continue;
    if (const Slot* slot = BoardManager::main->GetSlot(cell)) worth += WorthOfCrush(*slot, blow);
  }
  return worth;
}

// `board` is as the swap leaves it.
float WorthOf(const BoardSnapshot& board, const Solution& match) {
  std::vector<const Slot*> slots;
  for (const BoardPosition cell : match.Cells()) slots.push_back(BoardManager::main->GetSlot(cell));
  // One jelly cell in the match is enough for all its cells, and those its bombs reach, to count
  // as spreading jelly.
  const Blow blow{match.color, std::ranges::any_of(slots, &Slot::IsPaintedJelly)};
  float worth = 0;
  for (const Slot* slot : slots) {
    worth += WorthOfCrush(*slot, blow) + WorthOfSplash(*slot, match.color);
    // The type must come from the snapshot, since the live board still has the two pieces where
    // they were before the swap.
    worth += WorthOfBlast(board[slot->Position()].piece.type, slot->Position(), blow);
    if (IsColorWanted(match.color)) worth += kGoalItem;
  }
  if (match.IsCreateItemBlock()) worth += kSpecialMade * (IsRewardWanted(match.Reward()) ? 5 : 1);
  return worth;
}

// Takes the board by value, so the swap is gone again before the next move is scored. A move
// without a solution is scored as a combination of the two pieces themselves.
float WorthOf(BoardSnapshot board, const Move& move) {
  BoardSnapshot::Piece &a = board[move.from].piece, &b = board[move.to].piece;
  std::swap(a, b);
  if (move.solution) return WorthOf(board, *move.solution);
  const bool takesWantedColor = IsColorWanted(a.color) || IsColorWanted(b.color);
  return kCombination + static_cast<float>(a.potential + b.potential) + (takesWantedColor ? kGoalItem : 0);
}

// The cells that a candy would roll over; nothing if it cannot set off that way.
float WorthOfRoll(const Slot& candy, Side side) {
  const Slot* first = candy.Item(side);
  if (!first || !first->canBeControl || !candy.canBeControl || candy.GetBlock()) return 0;
  float worth = 0;
  // Blocks on the way are scored but do not end the roll; a pocket or the last linked slot does.
  for (const Slot* slot = first; slot; slot = slot->Item(side)) {
    if (slot->GetBlock() && slot->GetBlock()->blockType == IBlockType::Pocket)
      return worth + (IsWanted(CollectBlockType::PocketCandy) ? 2 * kCombination : 0);
    worth += WorthOfCrush(*slot, {.spreadsJelly = candy.IsPaintedJelly});
  }
  return worth;
}

}  // namespace

std::optional<CellDrag> ChooseDrag(DragChoice choice) {
  std::optional<CellDrag> best;
  float bestWorth = 0;
  // Whether the choice is made.
  const auto consider = [&](CellDrag drag, float worth) {
    // Worth must be strictly greater, starting from 0: a move that gains nothing is never chosen,
    // and among equals the first one stays.
    if (worth > bestWorth) std::tie(best, bestWorth) = std::pair(drag, worth);
    return best && choice == DragChoice::Any;
  };

  const BoardSnapshot board = GameMain::Snapshot();
  const auto isCandy = [&](BoardPosition cell) { return board[cell].piece.type == ChipType::CandyChip; };
  // VisitMoves gets a copy of its own, so that `board` remains the untouched position that each
  // move is scored from.
  BoardSnapshot tried = board;
  VisitMoves(tried, [&](const Move& move) {
    // A candy that is dragged rolls away instead of swapping.
    const CellDrag drag = isCandy(move.from) ? CellDrag{move.to, move.from} : CellDrag{move.from, move.to};
    return consider(drag, WorthOf(board, move));
  });
  if (best && choice == DragChoice::Any) return best;
  for (const BoardPosition cell : kAllPositions) {
    if (!isCandy(cell)) continue;
    for (const Side side : Utils::straightSides) {
      if (consider({cell, cell.Toward(side)}, WorthOfRoll(*BoardManager::main->GetSlot(cell), side))) return best;
    }
  }
  return best;
}

}  // namespace plosk
