/*
 * Shifts rectangular areas of cells, with their drop lists, by the distance between an area's
 * start and target. DoMoveBoard sets off all areas that are due in one go, waits for the longest
 * of them, and has the board adopt its new shape after the landing.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/mechanics/board_mechanic.hpp"
#include "gameloop/game_main.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

constexpr float kOneCellMoveTime = .4f;

struct FromToCoordinate {
  BoardPosition from, to;
};

// The cells that lead the way come first, so that each moves into a place that is already free.
std::vector<FromToCoordinate> GetMovingPathEachSlot(const MapDataMovingSlot& area) {
  const CellRect rect = area.Rect();
  // From startX 2 to targetX 4, dx is 2 on the way out and -2 on the way back.
  const int way = area.isMoveReverse ? -1 : 1;
  const int dx = way * (area.targetX - area.startX);
  const int dy = way * (area.targetY - area.startY);
  std::vector<FromToCoordinate> path;
  for (int column = 0; column < rect.width; ++column) {
    for (int row = 0; row < rect.height; ++row) {
      // With left 2, width 3 and dx 1, the columns come as 4, 3, 2, so the right edge leads. Rows
      // work alike: the top one goes first when y grows.
      const int x = rect.left + (dx <= 0 ? column : rect.width - 1 - column);
      const int y = rect.top - (dy >= 0 ? row : rect.height - 1 - row);
      path.push_back({{x, y}, {x + dx, y + dy}});
    }
  }
  return path;
}

template <class DropList>
void MoveDropList(PositionMap<DropList>& lists, FromToCoordinate move) {
  // A list already kept for the destination stays, and the moving one then remains where it was.
  if (!lists.Contains(move.from) || lists.Contains(move.to)) return;
  // Copied before the removal, since a reference into the map would not outlive its entry.
  const DropList list = lists[move.from];
  lists.Remove(move.from);
  lists[move.to] = list;
}

void MoveGenerator(BoardManager& board, FromToCoordinate move) {
  if (std::exchange(board.bringDownGenerator[move.from], false)) board.bringDownGenerator[move.to] = true;
  MoveDropList(board.dicGeneratorDrop, move);
  MoveDropList(board.dicGeneratorSpecialDrop, move);
}

// Sets the area's cells off, and returns how long they will be under way.
float StartStep(BoardManager& board, MapDataMovingSlot& area) {
  SoundSFX::Play(SFXIndex::GameBoardMove);
  float duration = 0;
  for (const FromToCoordinate& move : GetMovingPathEachSlot(area)) {
    const Slot* slot = board.GetSlot(move.from);
    duration = std::max(
        duration, board.MoveSlot(move.from.x, move.from.y, move.to.x, move.to.y, kOneCellMoveTime, Ease::OutQuad));
    // The generator follows only if the cell's position has really changed; otherwise its lists
    // would part from a cell that stayed behind.
    if (slot && slot->Position() != move.from) MoveGenerator(board, move);
  }
  area.MoveEndGamePlay();
  return duration;
}

}  // namespace

Routine GameMain::DoMoveBoard(bool firstMove) {
  LogInfo("DoMoveBoard");
  co_await WaitUntilQuiet();
  if (isGameResult) co_return;

  BoardMechanic::Begin();
  BoardManager& board = *BoardManager::main;
  float duration = 0;
  for (MapDataMovingSlot& area : board.boardData->listMovingSlot) {
    if (area.IsTriggerOnGamePlay() || firstMove) duration = std::max(duration, StartStep(board, area));
  }
  // With no time to wait for, nothing is under way, and the outline and links can stay as they
  // are.
  if (duration > 0) {
    board.OffBoardOutline();
    co_await Seconds(duration);
    // The cells land later in that frame.
    co_await NextFrame();
    BoardMechanic::AdoptNewShape();
  }
  BoardMechanic::End();
  co_await WaitUntilQuiet();
}

}  // namespace plosk
