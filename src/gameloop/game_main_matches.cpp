#include "ads/analytics/app_event_manager.hpp"
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

// What making a special piece scores, and the goal that it counts toward.
struct Reward {
  ChipType type;
  ScoreType scoreType;
  CollectBlockType goal;
};

constexpr Reward kRewards[]{
    {ChipType::HBomb, ScoreType::MakeItem4x1, CollectBlockType::MakeHBomb},
    {ChipType::VBomb, ScoreType::MakeItem4x1, CollectBlockType::MakeVBomb},
    {ChipType::SimpleBomb, ScoreType::MakeItem3x3, CollectBlockType::MakeSimpleBomb},
    {ChipType::RainbowBomb, ScoreType::MakeItem5x1, CollectBlockType::MakeRainbowChip},
};

void CreateSpecial(ChipType type, const Slot& slot, int color) {
  BoardManager& board = *BoardManager::main;
  const Vec2 position = slot.node.Position();
  switch (type) {
    case ChipType::HBomb: board.GetNewColorHBomb(slot.x, slot.y, position, color, true); break;
    case ChipType::VBomb: board.GetNewColorVBomb(slot.x, slot.y, position, color, true); break;
    case ChipType::SimpleBomb: board.GetNewBomb(slot.x, slot.y, position, color, true); break;
    default: board.GetNewRainbowBomb(slot.x, slot.y, position, true);
  }
}

// A plain piece slides into the new special, unless a blocker holds it; a special one goes off.
void FoldInto(const Slot& target, const Slot& slot, CrushOptions crush) {
  Chip* chip = slot.GetChip();
  if (!chip) return;
  const bool isPlain = chip->chipType == ChipType::SimpleChip;
  crush.includeCrushChip = !isPlain;
  const bool isHeld = BoardManager::main->SlotCrush(slot.x, slot.y, crush);
  if (isPlain && !isHeld && !chip->destroing) chip->CombineBomb(target.x, target.y);
}

void CountPlayerMade(ChipType special) {
  AppEventTempBox& box = AppEventManager::m_TempBox;
  switch (special) {
    case ChipType::SimpleBomb: ++box.howManyMakeBlock3x3; break;
    case ChipType::RainbowBomb: ++box.howManyMakeBlock5x1; break;
    default: ++box.howManyMakeBlock4x1;
  }
}

void MakeSpecial(const Solution& solution, std::span<Slot* const> slots, const Slot& target,
                 const CrushOptions& crush) {
  const Reward& reward = *std::ranges::find(kRewards, solution.Reward(), &Reward::type);
  CrushOptions scoring = crush;
  scoring.scoreType = reward.scoreType;
  scoring.addScoreBlockCount = static_cast<int>(slots.size()) - 1;
  BoardManager::main->SlotCrush(target.x, target.y, scoring);
  if (Chip* left = target.GetChip()) left->HideChip(true);

  CreateSpecial(reward.type, target, solution.color);
  GameMain::main->DecreaseCollectMakeSpecialBlock(reward.goal, target.node.Position(), solution.color);
  SoundSFX::PlayCap(SFXIndex::Fusion);
  for (const Slot* slot : slots) {
    if (slot != &target) FoldInto(target, *slot, crush);
  }
}

// A board that counts no change since it was last looked at holds the same cells and pieces; only whether a falling
// piece may match has moved, with where it is on its way. The lines through the pieces whose answer changed.
BoardLines RefreshMatchable(BoardSnapshot& snapshot) {
  const BoardManager& board = *BoardManager::main;
  BoardLines changed;
  for (const BoardPosition position : kAllPositions) {
    const Slot* slot = board.GetSlot(position);
    const Chip* chip = slot ? slot->GetChip() : nullptr;
    if (!chip) continue;
    bool& isMatchable = snapshot[position].piece.isMatchable;
    if (const bool now = chip->IsMatchable(); now != isMatchable) {
      isMatchable = now;
      changed.Mark(position);
    }
  }
  return changed;
}

// What the rules read of one cell.
BoardSnapshot::Cell ReadCell(const BoardManager& board, BoardPosition position) {
  const Slot* slot = board.GetSlot(position);
  if (!slot) return {};
  BoardSnapshot::Cell cell{.isOpen = slot->canBeControl && board.boardData->tunnel[position] == 0,
                           .canBeCrush = slot->canBeCrush,
                           .hasBlocker = slot->GetBlock() != nullptr,
                           .hasWallRight = !slot->Item(Side::Right),
                           .hasWallAbove = !slot->Item(Side::Top)};
  if (const Chip* chip = slot->GetChip())
    cell.piece = {chip->chipType, chip->id, chip->GetPotential(), chip->IsMatchable(), chip->IsMuteki()};
  return cell;
}

// Brings the last look at the board up to date in one pass: the lines through the cells that changed.
BoardLines Reread(BoardSnapshot& seen) {
  const BoardManager& board = *BoardManager::main;
  BoardLines changed;
  for (const BoardPosition position : kAllPositions) {
    if (const BoardSnapshot::Cell now = ReadCell(board, position); now != seen[position]) {
      seen[position] = now;
      changed.Mark(position);
    }
  }
  return changed;
}

}  // namespace

BoardSnapshot GameMain::Snapshot() {
  const BoardManager& board = *BoardManager::main;
  BoardSnapshot snapshot;
  for (const BoardPosition position : kAllPositions) snapshot[position] = ReadCell(board, position);
  return snapshot;
}

// One match a frame, so that each sees the board as the one before has left it. A board that has not changed since it
// last held no match holds none now, so it is not searched again, and one that has is searched only along the rows
// and columns that changed. While pieces fall, whether one may match depends on where it is on its way, which moves
// every frame, so the board is looked at every frame.
Routine GameMain::FindingSolutionsRoutine() {
  LogInfo("FindingSolutionsRoutine");
  std::optional<BoardSnapshot> seen;
  bool seenHeldNoMatch = false;
  std::optional<uint64_t> searchedAt;
  while (true) {
    if ((isPlaying || isBonusTime) && BoardManager::main->slotGroup &&
        (gravity > 0 || searchedAt != BoardChangeCount::Count())) {
      BoardLines changed;
      if (seen && searchedAt == BoardChangeCount::Count()) {
        changed = RefreshMatchable(*seen);
      } else if (seen) {
        changed = Reread(*seen);
      } else {
        seen = Snapshot();
      }
      if (!seenHeldNoMatch) changed = BoardLines::All();
      searchedAt = BoardChangeCount::Count();
      if (changed.Any()) {
        if (const auto solution = FindBestSolution(*seen, changed)) {
          seenHeldNoMatch = false;
          searchedAt.reset();
          MatchSolution(*solution);
        } else {
          seenHeldNoMatch = true;
        }
      }
    }
    co_await NextFrame();
  }
}

void GameMain::MatchSolution(const Solution& solution) {
  EventCounter();
  BoardManager& board = *BoardManager::main;
  std::vector<Slot*> slots;
  for (const BoardPosition cell : solution.Cells()) slots.push_back(board.GetSlot(cell));
  const Slot& latest = **std::ranges::max_element(slots, {}, [](Slot* slot) { return slot->GetChip()->movementID; });
  const CrushOptions crush{
      .radius = true,
      .fromCrushId = solution.color,
      .doPaintJelly = level->target == GoalTarget::Jelly && std::ranges::any_of(slots, &Slot::IsPaintedJelly)};

  if (solution.IsCreateItemBlock()) {
    if (latest.GetChip()->movementID == lastMovementId) CountPlayerMade(solution.Reward());
    IncCombo();
    MakeSpecial(solution, slots, latest, crush);
  } else {
    for (const Slot* slot : slots) board.SlotCrush(slot->x, slot->y, crush);
    IncCombo();
    board.SetScore(latest.x, latest.y, ScoreType::Match3, solution.color);
  }
}

void GameMain::IncCombo() {
  SoundSFX::Play(static_cast<SFXIndex>(std::min(ToInt(SFXIndex::Combo_1) + ComboCount, ToInt(SFXIndex::Combo_10))));
  ++ComboCount;
}

}  // namespace plosk
