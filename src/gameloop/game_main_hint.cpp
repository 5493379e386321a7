/*
 * Points out a move to a player who has stayed idle. ShowingHintRoutine waits for a calm board and
 * then a quiet spell, and ShowHint searches a snapshot for moves and settles on bestMove. The
 * pieces of that move are then told to draw attention to themselves.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"

namespace plosk {
namespace {

constexpr float kCalmTime = .5f;
constexpr float kHintDelay = 7;

const Move* FindTutorialMove(std::span<const Move> moves) {
  const MapBoardData& data = *BoardManager::main->boardData;
  const auto found = std::ranges::find_if(moves, [&](const Move& move) {
    return move.solution && move.Joins({data.tutorial1X, data.tutorial1Y}, {data.tutorial2X, data.tutorial2Y});
  });
  // The result points into the caller's moves, so it must not outlive them; ShowHint copies it at
  // once.
  return BoardManager::main->enabledTutorialOutlineEffect && found != moves.end() ? &*found : nullptr;
}

// The pieces that will make the match, where they lie now; or the two that will combine.
MatchCells CellsToShow(const Move& move) {
  if (!move.solution) return {move.from, move.to};
  MatchCells cells = move.solution->Cells();
  // With centre == from, the piece bound for the centre still lies at to, so that cell is shown
  // instead.
  cells.back() = move.solution->centre == move.from ? move.to : move.from;
  return cells;
}

}  // namespace

Routine GameMain::ShowingHintRoutine() {
  int hintOrder = 0;
  while (true) {
    co_await HeldFor([this] { return CanIWait(); }, kCalmTime);
    const double due = Time().now + kHintDelay;
    co_await Until([this, due] { return !CanIWait() || Time().now >= due; });
    // One hint per eventCount: once shown at 12, hintOrder is 12 and the loop stays silent until
    // the count reaches 13.
    if (CanIWait() && hintOrder < eventCount) {
      hintOrder = eventCount;
      ShowHint();
    }
  }
}

void GameMain::ShowHint() {
  LogInfo("ShowHint");
  if (!isPlaying || IsMovingNextMap) return;
  const BoardSnapshot board = Snapshot();
  const Moves moves = FindMoves(board);
  if (moves.empty()) {
    const auto candy = std::ranges::find_if(kAllPositions, [&](BoardPosition cell) {
      return board[cell].piece.type == ChipType::CandyChip && !board[cell].hasBlocker;
    });
    if (candy != kAllPositions.end()) ShowHintLookAtMeEffect(*candy);
    return;
  }

  if (const Move* taught = FindTutorialMove(moves)) {
    LogInfo("tutorial outline effect hint");
    bestMove = *taught;
  }
  // An earlier choice is kept, which is why Reshuffle and playWithBuffItems call SetBestMovesNull.
  if (!bestMove) bestMove = ChooseHint(board, moves);
  for (const BoardPosition cell : CellsToShow(*bestMove)) ShowHintLookAtMeEffect(cell);
}

void GameMain::ShowHintLookAtMeEffect(BoardPosition cell) {
  const Slot* slot = BoardManager::main->GetSlot(cell);
  if (Chip* chip = slot ? slot->GetChip() : nullptr) chip->LookAtMe(eventCount);
}

}  // namespace plosk
