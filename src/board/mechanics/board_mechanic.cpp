/*
 * Brackets a step that changes the board with Begin and End, which must come in pairs, and brings
 * outlines, neighbour links and rescue goals up to date once the cells are in place.
 */
#include "board/mechanics/board_mechanic.hpp"

#include "board/board_manager.hpp"
#include "gameloop/game_main.hpp"

namespace plosk::BoardMechanic {

void Begin() {
  GameMain& game = *GameMain::main;
  game.isPlaying = false;
  game.isLockDrop = true;
  // A count rather than a flag, because several rotating areas can be under way together.
  ++game.animate;
}

void End() {
  GameMain& game = *GameMain::main;
  // The player may have quit in the meantime.
  game.isPlaying = !game.isGameResult;
  game.isLockDrop = false;
  --game.animate;
}

void AdoptNewShape() {
  BoardManager& board = *BoardManager::main;
  board.DrawBoardOutline();
  board.FadeBoardOutline(true);
  board.DrawAreaOutlineEffects();
  board.RefreshNearSlots();

  GameMain& game = *GameMain::main;
  if (game.countOfEachTargetCount[ToInt(CollectBlockType::RescueGingerMan)] <= 0) return;
  for (BoardPosition cell : kAllPositions) game.CheckRescueGingerMan(cell.x, cell.y);
}

}  // namespace plosk::BoardMechanic
