/*
 * Builds and clears the live board from the level's current record. CreateBoard removes the old
 * board, takes the new record and then lays things down in a fixed order: cells first, as walls
 * and pieces are made by going through the existing cells, then walls, blockers, pieces, goal
 * fixtures and outlines. The slots array, filled through PutSlot, is what the later steps share to
 * find a cell.
 */
#include "board/board_manager.hpp"

#include "board/cells/slot.hpp"
#include "board/cells/slot_generator.hpp"
#include "board/cells/slot_teleport.hpp"
#include "board/cells/wall.hpp"
#include "board/content_assistant.hpp"
#include "board/level_panel.hpp"
#include "gameloop/game_main.hpp"
#include "shell/resources/game_pools.hpp"

namespace plosk {
namespace {

constexpr float kHalfCell = BoardManager::slotoffset / 2;

// Centres a board whose cells span an even number of rows or columns.
Vec2 HalfCellShift(const MapBoardData& board) {
  // The number of cells in each column; gaps inside a column are not counted.
  std::array<int, kBoardSize> heights{};
  for (BoardPosition cell : kAllPositions) heights[cell.x] += board.slots[cell];
  const auto emptyColumns = [](auto first, auto last) {
    return std::find_if(first, last, [](int height) { return height > 0; }) - first;
  };
  // Empty columns on the right less those on the left. One on the right and none on the left gives
  // 1, which moves the board right by half a cell, 34; the mirrored case gives -1 and moves it
  // left. A difference of 2 gives no shift.
  const auto surplusRight =
      emptyColumns(heights.rbegin(), heights.rend()) - emptyColumns(heights.begin(), heights.end());
  return {static_cast<float>(surplusRight % 2) * kHalfCell, std::ranges::max(heights) % 2 == 0 ? -kHalfCell : 0};
}

void FillHolesForDigging(MapBoardData& board) {
  for (BoardPosition cell : kAllPositions) {
    // The exchange fills the cell and returns what it was, so only former holes become
    // DiggingBlank and existing blockers stay.
    if (!std::exchange(board.slots[cell], true)) board.blocks[cell] = IBlockType::DiggingBlank;
  }
}

}  // namespace

// The index goes back to 0 first, which makes CreateBoard run GameMain::Reset as well as
// ResetBoard.
void BoardManager::StartBoard() {
  CurrentMapIndex = 0;
  CreateBoard();
}

void BoardManager::CreateBoard() {
  RemoveBoard();
  level = MapData::main;
  // Points at the board inside the level but shares ownership of the whole level.
  boardData = {level, &level->CurrentMapBoardData()};
  boardData->InitForGamePlay(*level);
  GameMain::ResetBoard();
  if (CurrentMapIndex == 0) GameMain::Reset();

  GenerateSlots();
  GenerateWalls();
  GenerateBlocks();
  SetYarnBlocks();
  SetRibbonBlocks();
  RefreshNearSlots();
  GenerateChips();
  SetRailSlot();
  GenerateGoalFixtures();
  DrawBoardOutline();
  DrawAreaOutlineEffects();
  DrawTutorialOutlineEffect();

  GameMain::main->SetEnabled(true);
  GameMain::main->EventCounter();
}

void BoardManager::RemoveBoard() {
  RemoveTutorialOutlineEffect();
  listRailStartSlot.clear();
  if (slotGroup) {
    // Delayed crushes are meant for these cells only.
    StopRoutines();
    GamePools::PoolGameEffect().DespawnAll();
    GamePools::PoolGameBlocks().DespawnAll();
    slotGroup->Destroy();
    if (oldSlotGroup) oldSlotGroup->Destroy();
  }
  // From here GetSlot gives null for every position until new cells are put in.
  slots = {};
}

void BoardManager::GenerateSlots() {
  slotGroup = node.AddChild("Slots").SetPosition(levelPanel->GetBoardPosition());
  // A digging board is filled out to the whole square, which needs no centring.
  if (Goal() == GoalTarget::Digging) FillHolesForDigging(*boardData);
  // Comes after the holes are filled, since the shift is worked out from the cells in the record.
  slotGroup->SetPosition(slotGroup->Position() + HalfCellShift(*boardData));

  dicGeneratorDrop = boardData->dicGeneratorDropBlock;
  dicGeneratorSpecialDrop = boardData->dicGeneratorSpecialDropBlock;
  bringDownGenerator = boardData->bringDownGenerator;
  for (BoardPosition cell : kAllPositions) {
    if (boardData->slots[cell]) GenerateSlot(cell);
  }
  // A second pass, because a cell can only be linked to neighbours that have already been made.
  for (Slot* slot : AllSlots()) slot->LinkNeighbours();
}

void BoardManager::GenerateSlot(BoardPosition cell) {
  const MapBoardData& data = *boardData;
  Node& object = ContentAssistant::PutItem(data.rail[cell] ? "SlotEmptyRail" : "SlotEmpty", *slotGroup);
  object.SetLocalPosition(CellOffset(cell)).name = NameAt("Slot_", cell);
  Slot& slot = object.Require<Slot>();
  PutSlot(cell, &slot);

  slot.dropDirection = data.dropDirection[cell];
  if (slot.dropDirection != DropDirection::Down) {
    ContentAssistant::PutItem("GravityMark", object).SetRotation(TurnOf(slot.dropDirection));
  }
  slot.dropLock = data.dropLock[cell];
  slot.isSafeObs = data.safeObsSlot[cell];
  // A rail cell gets no rock candy, even if the record has some there.
  if (!slot.isRailRoad) slot.GenerateRockCandy(data.rockCandyTile[cell]);
  if (IsGeneratorPosition(cell)) object.Add<SlotGenerator>(slot);
  if (data.teleport[cell] > 0) object.Add<SlotTeleport>(slot, data.teleport[cell]);
}

void BoardManager::GenerateWalls() {
  listWall.clear();
  // The wall becomes a child of its cell's node, so it moves and is destroyed with the cell. One
  // cell can carry both a vertical and a horizontal wall.
  const auto addWall = [this](const Slot& slot, bool h) {
    Wall& wall = ContentAssistant::PutItem("Wall", slot.node).Require<Wall>();
    wall.node.name = NameAt(h ? "WallH_" : "WallV_", slot.Position());
    wall.cell = slot.Position();
    wall.h = h;
    listWall.emplace_back(wall);
  };
  for (const Slot* slot : AllSlots()) {
    if (boardData->wallsV[slot->Position()]) addWall(*slot, false);
    if (boardData->wallsH[slot->Position()]) addWall(*slot, true);
  }
}

void BoardManager::GenerateChips() {
  // Has to run before the loop, which reads the record's chips.
  boardData->FirstChipGeneration();
  for (Slot* slot : AllSlots()) {
    const IBlockType block = boardData->blocks[slot->Position()];
    // A blocker that holds no piece leaves its cell without one.
    if (block != IBlockType::None && !MapData::IsBlockTypeIncludingChip(block)) continue;
    // Starts at the cell's own position, so the piece has no way to fall. A colour outside 0-5
    // makes no piece.
    GetNewSimpleChip(slot->x, slot->y, slot->node.Position(), boardData->chips[slot->Position()]);
  }
  // Only after all the plain pieces are there, as AddPowerup replaces a cell's piece and, without
  // a colour of its own, takes over that piece's colour.
  for (Slot* slot : AllSlots()) {
    const Powerup powerup = boardData->powerUps[slot->Position()];
    if (powerup != Powerup::None) AddPowerup(slot->x, slot->y, powerup);
  }
}

}  // namespace plosk
