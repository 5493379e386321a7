#pragma once

#include <string>

#include "board/records/board_position.hpp"
#include "engine/core/named_enum.hpp"

namespace plosk {

PLOSK_ENUM(MovingDirection, None = -1, Right, Up, Left, Down);

// A rectangle of cells, reaching right and down from its top-left cell. It may overhang the board.
struct CellRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool Contains(int x, int y) const { return x >= left && x < left + width && y <= top && y > top - height; }
};

// Cells that slide to and fro between two places. `isTrigger` tells of a crush inside during this turn.
struct MapDataMovingSlot {
  int startX = 0;
  int startY = 0;
  int targetX = 0;
  int targetY = 0;
  int width = 0;
  int height = 0;
  bool isTrigger = false;
  bool isMoveReverse = false;

  // Where the area stands now.
  CellRect Rect() const { return {isMoveReverse ? targetX : startX, isMoveReverse ? targetY : startY, width, height}; }

  void InitForGamePlay() { isTrigger = isMoveReverse = false; }
  void TurnStartGamePlay() { isTrigger = false; }
  void MoveEndGamePlay() { isMoveReverse = !isMoveReverse; }
  bool IsTriggerOnGamePlay() const { return isTrigger; }
  void CheckTriggerCrushSlot(int x, int y) { isTrigger = isTrigger || Rect().Contains(x, y); }

  std::string GetJsonFormat() const;
  bool operator==(const MapDataMovingSlot&) const = default;
};

// A square of cells that turns. One of even size (`isGrid`) turns about the lower left corner of its centre cell.
struct MapDataRotationSlot {
  int centerX = 0;
  int centerY = 0;
  int size = 0;
  bool isClockwork = true;
  bool isGrid = false;
  bool isTrigger = false;

  CellRect Rect() const { return {centerX - size / 2, centerY + size / 2 - (isGrid ? 1 : 0), size, size}; }

  void InitForGamePlay() { isTrigger = false; }
  void TurnStartGamePlay() { isTrigger = false; }
  bool IsTriggerOnGamePlay() const { return isTrigger; }
  void CheckTriggerCrushSlot(int x, int y) { isTrigger = isTrigger || Rect().Contains(x, y); }

  std::string GetJsonFormat() const;
  bool operator==(const MapDataRotationSlot&) const = default;
};

}  // namespace plosk
