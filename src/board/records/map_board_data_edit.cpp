/*
 * Edits one cell, or one entry of a list, of a board at a time. Cell setters write straight into
 * the board's layers and keep flags and lookups in step. Rotation and moving areas sit in lists,
 * where the same predicate detects a duplicate on adding and finds the entry on removing, so a
 * position acts as the key.
 */
#include "board/records/map_board_data.hpp"
#include "board/records/map_data.hpp"
#include "engine/core/log.hpp"

namespace plosk {
namespace {

auto CentredAt(int x, int y) {
  return [=](const MapDataRotationSlot& area) { return area.centerX == x && area.centerY == y; };
}

auto StartingAt(int x, int y) {
  return [=](const MapDataMovingSlot& area) { return area.startX == x && area.startY == y; };
}

}  // namespace

void MapBoardData::SetChip(int x, int y, ChipType chipType, int chipID) {
  const Powerup powerup = MapData::ChipTypeToPowerup(chipType);
  const bool coloured = MapData::IsColouredChip(chipType);
  // Any other kind leaves the chip and powerup layers as they were, but the blocker step below
  // still runs for it.
  if (coloured || powerup != Powerup::None || chipType == ChipType::None || chipType == ChipType::Empty) {
    // Empty leaves the cell without a piece, while None or a powerup without a colour asks for a
    // random one, which FirstChipGeneration draws.
    const int colourless = chipType == ChipType::Empty ? kNoChip : kRandomChip;
    chips(x, y) = coloured ? chipID : colourless;
    powerUps(x, y) = powerup;
  }
  // A blocker that takes the piece's place has to go; one that lies over a piece stays.
  if (!MapData::IsBlockTypeIncludingChip(blocks(x, y))) blocks(x, y) = IBlockType::None;
}

void MapBoardData::SetRescueBear(int x, int y, int sizeW, int sizeH) {
  rescueGinerManSize(x, y) = Utils::GetRescueGingerManSize(sizeW, sizeH);
}

void MapBoardData::SetRailNextPosition(int x, int y, int nextX, int nextY) {
  rail(x, y) = true;
  dicRailNextPosition[{x, y}] = {nextX, nextY};
}

void MapBoardData::RemoveRail(int x, int y) {
  dicRailNextPosition.Remove({x, y});
  rail(x, y) = false;
  railImage(x, y) = 0;
}

void MapBoardData::SetGeneratorDropBlock(BoardPosition position, int index, std::string_view blockName) {
  dicGeneratorDropBlock[position].dropBlocks.at(index).SetToken(blockName);
}

void MapBoardData::SetGeneratorSpecialDropBlock(BoardPosition position, int index, std::string_view blockName,
                                                int prob) {
  MapDataDropProbBlock& drop = dicGeneratorSpecialDropBlock[position].dropBlocks.at(index);
  drop.SetToken(blockName);
  drop.prob = prob;
}

void MapBoardData::AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork) {
  // Only the centre is compared, so an area of another size on the same centre is refused too, and
  // the first one stays unchanged.
  if (std::ranges::any_of(listRotationSlot, CentredAt(cx, cy))) return LogWarning("already exist");
  listRotationSlot.push_back({cx, cy, size, isClockwork, isGrid});
}

void MapBoardData::RemoveRotationSlot(int cx, int cy) { std::erase_if(listRotationSlot, CentredAt(cx, cy)); }

void MapBoardData::AddMovingSlot(int sx, int sy, MovingDirection direction, int sizeWidth, int sizeHeight,
                                 int moveCount) {
  if (std::ranges::any_of(listMovingSlot, StartingAt(sx, sy))) return LogWarning("already exist");
  // The target begins at the start and moves along one axis: from (2, 3), Up by 4 ends at (2, 7).
  MapDataMovingSlot area{sx, sy, sx, sy, sizeWidth, sizeHeight};
  if (direction == MovingDirection::Right) area.targetX += moveCount;
  if (direction == MovingDirection::Left) area.targetX -= moveCount;
  if (direction == MovingDirection::Up) area.targetY += moveCount;
  if (direction == MovingDirection::Down) area.targetY -= moveCount;
  listMovingSlot.push_back(area);
}

void MapBoardData::RemoveMovingSlot(int sx, int sy) { std::erase_if(listMovingSlot, StartingAt(sx, sy)); }

}  // namespace plosk
