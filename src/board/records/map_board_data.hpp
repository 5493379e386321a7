#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/records/block_type.hpp"
#include "board/records/board_areas.hpp"
#include "board/records/chip_type.hpp"
#include "board/records/drop_lists.hpp"
#include "board/records/goal_types.hpp"
#include "board/records/grid.hpp"
#include "board/records/text/level_text.hpp"
#include "playerdata/records/level_records.hpp"

namespace plosk {

class MapData;

// One board of a level as plain data: what each cell starts with, and the generators, rails and areas.
// docs/levels.md describes the texts that it is read from and written to.
class MapBoardData {
 public:
  // Values of `chips` that are not a colour. A random piece is one only until the first fill.
  static constexpr int kNoChip = -1;
  static constexpr int kRandomChip = 0;

  // Every cell exists and holds a random piece.
  MapBoardData() = default;
  // Throws LevelFormatError.
  explicit MapBoardData(const PacketGameMapData& record);

  bool operator==(const MapBoardData&) const = default;

  // --- Writing (map_board_data_writer.cpp)

  PacketGameMapData ToRecord(int gid, int mid, GoalTarget goal) const;
  std::string GetBoardJsonFormat(GoalTarget goal) const;
  std::string GetSlotInfoJsonFormat(int x, int y, GoalTarget goal) const;
  std::string GetRoadJsonFormat() const;
  std::string GetMovingJsonFormat() const;
  std::string GetRotaitonJsonFormat() const;
  std::string GetDropBlockProbJsonFormat() const;
  std::string GetGeneratorDropJsonFormat() const;
  std::string GetGeneratorSpecialDropJsonFormat() const;
  std::string GetMapParamJsonFormat() const;

  // --- Play (map_board_data_play.cpp)

  // Builds the weight lists of this board and its level, and resets the areas. Throws LevelFormatError when no
  // colour has a weight.
  void InitForGamePlay(MapData& level);
  // Gives every random cell a colour that makes no match, then renumbers all colours from 1-6 to 0-5.
  void FirstChipGeneration();
  void NewRandomChipFirstGeneration(int x, int y, bool unmatching);
  // The number of colours that have a weight.
  int GetChipCount() const;
  // A colour 0-5, drawn by weight.
  int GetRandomChip() const;
  // The excepted colour itself when the board drops no other.
  int GetRandomChipExceptOneColor(int exceptColorId) const;
  // Lets one more colour drop, here and from the live board's weighted generators, so that cascades die down.
  void AddChipTypeInRandomList(PositionMap<MapDataGeneratorSpecialDrop>& liveGenerators);
  // A list that holds each index as many times as its weight.
  static std::vector<int> GenerateRandomList(std::span<const int> weights);

  // False and 0 outside the board.
  bool GetSlot(int x, int y) const { return slots.Contains(x, y) && slots(x, y); }
  int GetChip(int x, int y) const { return chips.Contains(x, y) ? chips(x, y) : 0; }
  bool IsExitPosition(int x, int y) const { return x == gateExitX && y == gateExitY; }

  // --- Editing (map_board_data_edit.cpp)

  // Also removes a blocker that cannot hold a piece.
  void SetChip(int x, int y, ChipType chipType, int chipID);
  void SetBlock(int x, int y, IBlockType blockType) { blocks(x, y) = blockType; }
  void SetRescueBear(int x, int y, int sizeW, int sizeH);
  void RemoveRescueBear(int x, int y) { rescueGinerManSize(x, y) = RescueGingerManSize::Null; }
  void SetRailNextPosition(int x, int y, int nextX, int nextY);
  void RemoveRail(int x, int y);

  // A cell that is such a generator already keeps its list.
  void AddGeneratorDropList(BoardPosition position) { dicGeneratorDropBlock[position]; }
  void AddGeneratorSpecialDropList(BoardPosition position) { dicGeneratorSpecialDropBlock[position]; }
  void RemoveGeneratorDropList(BoardPosition position) { dicGeneratorDropBlock.Remove(position); }
  void RemoveGeneratorSpecialDropList(BoardPosition position) { dicGeneratorSpecialDropBlock.Remove(position); }
  void SetGeneratorDropBlock(BoardPosition position, int index, std::string_view blockName);
  void SetGeneratorSpecialDropBlock(BoardPosition position, int index, std::string_view blockName, int prob);

  // An area is known by its centre or start: a second one there is refused with a warning.
  void AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork);
  void RemoveRotationSlot(int cx, int cy);
  void AddMovingSlot(int sx, int sy, MovingDirection direction, int sizeWidth, int sizeHeight, int moveCount);
  void RemoveMovingSlot(int sx, int sy);

  // --- Cells

  static constexpr int width = kBoardSize;
  static constexpr int height = kBoardSize;

  Grid<bool> slots{true};
  // Colours are 1-6 until the first fill, 0-5 after it.
  Grid<int> chips;
  Grid<Powerup> powerUps;
  Grid<IBlockType> blocks;
  // The two parameters of a pastry bag, and the place of a number chocolate in its sequence.
  Grid<int> param1, param2, inOrder;

  Grid<DropDirection> dropDirection;
  // Pieces do not slide diagonally out of such a cell.
  Grid<bool> dropLock;
  // Above and to the right of the cell. No level text sets the drop walls or the teleports.
  Grid<bool> wallsH, wallsV, dropWallsH, dropWallsV;
  Grid<int> tunnel, teleport;

  Grid<int> rockCandyTile;
  Grid<bool> jellyTile, milkTile;
  Grid<bool> safeObsSlot;
  Grid<bool> bringDownGenerator, bringDownGoal;
  Grid<RescueGingerManSize> rescueGinerManSize;
  Grid<int> rescueGingerManSubPosX, rescueGingerManSubPosY;

  Grid<int> ribbon, knot;
  Grid<bool> yarn;
  Grid<int> clothButton;

  Grid<bool> rail;
  Grid<int> railImage;
  PositionMap<BoardPosition> dicRailNextPosition;

  // --- The board as a whole

  PositionMap<MapDataGeneratorDrop> dicGeneratorDropBlock;
  PositionMap<MapDataGeneratorSpecialDrop> dicGeneratorSpecialDropBlock;
  std::vector<MapDataMovingSlot> listMovingSlot;
  std::vector<MapDataRotationSlot> listRotationSlot;

  std::array<int, 6> dropBlockProb{25, 25, 25, 25, 0, 0};
  std::vector<int> dropRandomChipColor;
  int chipCount = 0;

  // -1 when unset.
  int gateEnterX = -1, gateEnterY = -1, gateExitX = -1, gateExitY = -1;
  int tutorial1X = -1, tutorial1Y = -1, tutorial2X = -1, tutorial2Y = -1;

  // The server does not hold this board yet.
  bool isNewMap = false;
};

}  // namespace plosk
