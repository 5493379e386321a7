#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/records/map_data.hpp"
#include "board/score_type.hpp"
#include "engine/scene.hpp"

namespace plosk {

class BlockInterface;
class CandyChip;
class CandyFactory;
class Chip;
class Crow;
class GreenSlimeParent;
class LevelInput;
class LevelPanel;
class MilkCarton;
class NumberChocolateBlock;
class PastryBag;
class Ribbon;
class Slot;
class Wall;

// How a cell is crushed.
struct CrushOptions {
  // The crush also reaches the blockers next to a cell that has none.
  bool radius = false;
  ScoreType scoreType = ScoreType::None;
  bool includeCrushChip = true;
  // Further blocks to count into the score.
  int addScoreBlockCount = 0;
  // The colour of the piece that caused it, or -1.
  int fromCrushId = -1;
  // The way a sweep is going.
  Side crushDir = Side::Null;
  bool doPaintJelly = false;
  // A second colour, which some combinations carry.
  int subId = -1;
};

// The live board. It builds cells, blockers and pieces from the level's current board record, finds cells by their
// position, makes every new piece, and carries out every crush.
class BoardManager : public Component {
 public:
  static inline Ref<BoardManager> main;
  // Registered at start by the game loop.
  static inline LevelInput* levelInput = nullptr;
  static inline LevelPanel* levelPanel = nullptr;

  // The size of a cell.
  static constexpr float slotoffset = 68;
  // By colour id.
  static constexpr std::array<std::string_view, 6> chipTypes{"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};
  static constexpr std::array<std::string_view, 6> chipTypesSimple{"R", "O", "Y", "G", "B", "P"};

  void OnCreated() override { main = this; }

  // --- Building (board_manager.cpp)

  // Builds the first board of MapData::main.
  void StartBoard();
  void CreateBoard();
  void RemoveBoard();

  // The record of the board in play, which play keeps up to date. It keeps its level alive.
  std::shared_ptr<MapBoardData> boardData;
  const MapData& Level() const { return *level; }
  GoalTarget Goal() const { return level->target; }
  // Which of the level's boards is in play.
  int CurrentMapIndex = 0;
  // The parent of every cell; empty while there is no board.
  Ref<Node> slotGroup;

  // What the generators drop, and where goal objects enter. These travel with moving areas.
  PositionMap<MapDataGeneratorDrop> dicGeneratorDrop;
  PositionMap<MapDataGeneratorSpecialDrop> dicGeneratorSpecialDrop;
  Grid<bool> bringDownGenerator;
  bool IsGeneratorPosition(BoardPosition cell) const;

  // --- Cells (board_manager_cells.cpp)

  // Null where there is no cell, also outside the board.
  Slot* GetSlot(int x, int y) const {
    return BoardPosition{x, y}.IsOnBoard() ? slots[y + x * kBoardSize].Get() : nullptr;
  }
  Slot* GetSlot(BoardPosition position) const { return GetSlot(position.x, position.y); }
  // Walls make no difference here.
  Slot* GetNearSlot(int x, int y, Side side) const { return GetSlot(BoardPosition{x, y}.Toward(side)); }
  Slot* GetSlotFromSlotPosition(int x, int y) const { return GetSlot(x, y); }
  BlockInterface* GetBlock(int x, int y) const;
  // Every cell, column by column from the bottom. A copy.
  std::vector<Slot*> AllSlots() const;
  // In the world; also for a position without a cell.
  Vec2 GetSlotPosition(int x, int y) const;
  // The same, relative to `slotGroup`.
  static Vec2 CellOffset(BoardPosition cell);
  // What an object on a cell is called: "Slot_3x4".
  static std::string NameAt(std::string_view prefix, BoardPosition cell);
  // The cell under a world position, or null.
  Slot* GetSlotAt(Vec2 world) const;

  // Gives a position of the board another cell, or none.
  void PutSlot(BoardPosition position, Slot* slot);
  // Slides a cell with all it holds to another position. Returns the seconds that takes. A cell whose target is
  // taken or off the board stays.
  float MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, Ease easeType);
  // Links the cells and puts up the walls again after cells have moved.
  void RefreshNearSlots();

  // --- Pieces (board_manager_chips.cpp). A new piece belongs to cell (x, y) and falls to it from `position`.
  // A colour outside 0-5 gives null. What a combination makes cannot be crushed for a moment.

  Chip* GetNewSimpleChip(int x, int y, Vec2 position);
  Chip* GetNewSimpleChip(int x, int y, Vec2 position, int id);
  Chip* GetNewBomb(int x, int y, Vec2 position, int id, bool isCombination = false);
  Chip* GetNewColorHBomb(int x, int y, Vec2 position, int id, bool isCombination = false);
  Chip* GetNewColorVBomb(int x, int y, Vec2 position, int id, bool isCombination = false);
  Chip* GetNewRainbowBomb(int x, int y, Vec2 position, bool isCombination = false);
  Chip* GetNewPlusMoveChip(int x, int y, Vec2 position, int id);
  CandyChip* GetNewCandyChip(int x, int y, Vec2 position, bool isCombination = false);
  Chip* GetBringDownChip(int x, int y, Vec2 position);
  Chip* GetOreoCrackerChip(int x, int y, Vec2 position);
  // Replaces a cell's piece with a special one. Colour -1 keeps that of the piece replaced.
  Chip* AddPowerup(int x, int y, Powerup powerup, int setChipId = -1);
  // Lines a generator's new piece up behind the one falling ahead of it.
  void SetChipPositionNextDownChip(int x, int y);
  // One segment of a dragged line, which belongs to the caller.
  Node& GetNewFruitBoxDragLine(Vec2 from, Vec2 to);

  // --- Crushing (board_manager_crush.cpp)

  // Hits a cell's floor, piece and blocker. True when a blocker there took the hit.
  bool SlotCrush(int x, int y, const CrushOptions& crush);
  void DelaySlotCrush(float delay, int x, int y, const CrushOptions& crush);
  bool BlockCrush(int x, int y, bool radius, int fromCrushId = -1, int subId = -1);
  void SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount = 0);

  // --- Blockers (board_manager_blocks.cpp)

  // Null for a kind that the board does not build.
  BlockInterface* CompatibleCreateBlock(int x, int y, IBlockType type);
  // Builds a blocker on a cell. Without a `type` it keeps its template's.
  BlockInterface& PutBlock(Slot& slot, std::string_view templateName, std::string_view namePrefix,
                           IBlockType type = IBlockType::None);

  // In the order of their making. An entry is empty once its blocker is gone.
  std::vector<Ref<CandyFactory>> listCandyFactory;
  std::vector<Ref<Crow>> listCrowBlock;
  std::vector<Ref<PastryBag>> listPastryBag;
  std::vector<Ref<GreenSlimeParent>> listSlime;
  std::vector<Ref<MilkCarton>> listMilkCarton;
  std::vector<Ref<NumberChocolateBlock>> listNumberChocolate;
  int remainRescueFriendInBoard = 0;

  // --- Ribbon chains (board_manager_ribbons.cpp)

  // True when no other cell of the start's chain still has a knot, so that the chain may go.
  bool CheckCanRemoveRibbonBlock(int sx, int sy, const Ribbon* startRibbonData) const;
  // Points every link of the start's chain away from the start, on both sides; a closed loop is cut where the two
  // sides meet. The chain then unrolls outward from the start.
  void ReplaceRibbonLink(int sx, int sy, Ribbon* startRibbonData);

  // --- What the goals put on a board (board_manager_goals.cpp)

  // Paints the starting jelly, once the start message has closed.
  void GenerateJellyFirst();
  void GenerateMilkTileRow(int height);
  // The edge of the board on which a gate lies.
  static Side GetGateDirection(int gateX, int gateY);
  void StartEffectTumbleValeGateFillMilk(bool isEnterGate);

  std::vector<Ref<Node>> listCowBell;
  // The figures still buried, by their top left cell.
  std::map<BoardPosition, Ref<Node>> ObjRescueGingerMan;

  // --- Rails (board_manager_rails.cpp)

  // One cell of each closed loop.
  std::vector<Ref<Slot>> listRailStartSlot;

  // --- Frames and the tutorial (board_manager_outlines.cpp)

  void DrawBoardOutline();
  void OffBoardOutline();
  void FadeBoardOutline(bool isFadeIn);
  // Frames every moving and rotating area where it stands now.
  void DrawAreaOutlineEffects();
  void RemoveTutorialOutlineEffect();

  bool enabledTutorialOutlineEffect = false;

  // --- Going on to the level's next board (board_manager_next_map.cpp)

  // Slides the next board in, or ends at once after the last.
  Routine GoNextMapOrClear();

 private:
  void GenerateSlots();
  void GenerateSlot(BoardPosition cell);
  void GenerateBringDownMarks(Slot& slot);
  void GenerateWalls();
  void RefreshTunnelWall();
  void RefreshWall();
  void GenerateChips();
  void CrushFloor(Slot& slot, bool doPaintJelly);
  void CrushChip(Slot& slot, const CrushOptions& crush);
  void GenerateBlocks();
  void SetYarnBlocks();
  void SetRibbonBlocks();
  void SetRailSlot();
  void GenerateGoalFixtures();
  void GenerateTumbleValeGate();
  Node* GenerateGate(BoardPosition cell);
  void GenerateMilkTileFirst();
  void GenerateRescueGingerMan();
  void BuryFigure(BoardPosition anchor, RescueGingerManSize size);
  void DrawTutorialOutlineEffect();
  Routine MoveNextMap();
  static void DestroyAll(std::vector<Ref<Node>>& objects);

  std::shared_ptr<MapData> level;
  std::array<Ref<Slot>, kAllPositions.size()> slots;
  std::vector<Ref<Wall>> listWall;
  std::vector<Ref<Node>> tunnelPipes;

  Ref<Node> objTumbleValeGateEnter, objTumbleValeGateExit, objTumbleValeGateExitArrow;
  Ref<Node> BoardOutlineGroup;
  std::vector<Ref<Node>> areaOutlineStrips;
  std::vector<Ref<Node>> objTutorialEffects;
  // The board that is sliding away.
  Ref<Node> oldSlotGroup;
};

}  // namespace plosk
