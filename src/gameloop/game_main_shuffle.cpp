#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/spawn_types.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/input/animation_assistant.hpp"
#include "pieces/chip.hpp"

namespace plosk {
namespace {

constexpr int kMaxPasses = 1001;
constexpr float kSecondLook = .2f;

bool HoldsLoosePiece(const Slot* slot) {
  const Chip* chip = slot->GetChip();
  return chip && chip->chipType == ChipType::SimpleChip && chip->canMove && !slot->GetBlock();
}

// A piece that takes part in a shuffle, and the cell that it belongs to.
struct LoosePiece {
  Ref<Chip> chip;
  Ref<Slot> slot;
};

std::vector<LoosePiece> LoosePieces() {
  std::vector<LoosePiece> pieces;
  for (Slot* slot : BoardManager::main->AllSlots()) {
    if (HoldsLoosePiece(slot)) pieces.push_back({slot->GetChip(), slot});
  }
  return pieces;
}

enum class Flight { Gather, SwirlIn, Spread };

Vec2 PointOnFlight(Flight flight, Vec2 cell, Vec2 centre, float t) {
  if (flight == Flight::Spread) return Mix(centre, cell, t);
  if (flight == Flight::Gather) return Mix(cell, centre, t);
  const Vec2 radius = (cell - centre) / 2.f;
  return centre + radius + Heading(AngleOf(radius) + 180 * t) * glm::length(radius);
}

// Flies pieces between their cells and the middle of the board.
Routine Fly(std::vector<LoosePiece> pieces, Flight flight, float seconds) {
  const Vec2 centre = BoardManager::main->slotGroup->Position();
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t = Clamp01(t + Time().unscaledDelta / seconds);
    for (const auto& [chip, slot] : pieces)
      chip->node.SetPosition(PointOnFlight(flight, slot->node.Position(), centre, t));
  }
}

}  // namespace

// Deals the plain pieces out again, without moving them, until there is a move and no match. If no such deal turns
// up, each gets its own cell back.
bool GameMain::Reshuffle() {
  const std::vector<LoosePiece> before = LoosePieces();
  const std::vector<Slot*> slots = BoardManager::main->AllSlots();
  SetBestMovesNull();
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    EventCounter();
    for (int i = 0; i < std::ssize(slots); ++i) {
      const Slot* partner = slots[Random().Range(0, i - 1)];
      if (HoldsLoosePiece(slots[i]) && HoldsLoosePiece(partner))
        AnimationAssistant::SwapTwoItemNow(*slots[i]->GetChip(), *partner->GetChip());
    }
    const BoardSnapshot board = Snapshot();
    if (!FindBestSolution(board) && !FindMoves(board).empty()) return true;
  }
  for (const auto& [chip, slot] : before) slot->SetChip(chip);
  return false;
}

Routine GameMain::Shuffle() {
  constexpr float kFlightTime = 1 / 3.f;
  if (!isPlaying || !CanIShuffle()) co_return;
  co_await Seconds(kSecondLook);
  if (!isPlaying || !CanIShuffle() || IsMovingNextMap) co_return;
  // Only a search that really took place is noted, so that a dead board is never overlooked.
  shuffleOrder = eventCount;
  const bool needsMove = moveCount > 0 && !isConnectedTumbleVale && !IsGameSuccess(true) && !IsGameSuccess(false);
  if (const BoardSnapshot board = Snapshot(); !needsMove || !FindMoves(board).empty() || IsCanMixMoves(board))
    co_return;

  isPlaying = false;
  // Yarn may still be unravelling, and a piece that fell into its cell now would make every deal look dead.
  isLockDrop = true;
  co_await ShowTextEffect(SpawnStringEffectType::TextEffectShuffle);
  co_await Fly(LoosePieces(), Flight::Gather, kFlightTime);
  const bool found = Reshuffle();
  co_await Fly(LoosePieces(), Flight::Spread, kFlightTime);
  isLockDrop = false;
  if (!found) co_return ResultGameLose(GameFailResultReason::ShuffleLimit);
  isPlaying = true;
  ++shuffleOccurredCount;
}

Routine GameMain::ShuffleBooster(Action onShuffled) {
  constexpr float kSwirlTime = 1, kSpreadTime = .5f;
  if (!isPlaying || !CanIShuffle()) co_return;
  co_await Seconds(kSecondLook);
  if (!isPlaying || !CanIShuffle()) co_return;

  isPlaying = false;
  isLockDrop = true;
  co_await Fly(LoosePieces(), Flight::SwirlIn, kSwirlTime);
  const bool found = Reshuffle();
  co_await Fly(LoosePieces(), Flight::Spread, kSpreadTime);
  isLockDrop = false;
  isPlaying = !isGameResult;
  if (found) Invoke(onShuffled);
}

}  // namespace plosk
