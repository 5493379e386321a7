#pragma once

#include <array>
#include <bitset>

#include "board/cells/board_changes.hpp"
#include "board/cells/slot_for_chip.hpp"
#include "board/records/board_position.hpp"
#include "engine/scene.hpp"

namespace plosk {

class BlockInterface;
class Chip;
class RockCandy;
class SlotGravity;

// One step toward a side, in cells.
inline Vec2 SideVector(Side side) { return {Utils::SideOffsetX(side), Utils::SideOffsetY(side)}; }

// The side through which pieces leave a cell with that gravity.
constexpr Side SideOf(DropDirection direction) {
  return std::array{Side::Bottom, Side::Right, Side::Left, Side::Top}[ToInt(direction)];
}

// The angle that turns something from pointing up to pointing at a side.
inline float TurnToward(Side side) { return AngleOf(SideVector(side)) - 90; }
// The angle that turns something from pointing down to pointing the way pieces fall.
inline float TurnOf(DropDirection direction) { return TurnToward(SideOf(direction)) + 180; }

// One cell of the live board: its place, its neighbours, the piece and blocker on it, and its floor.
class Slot : public Component {
 public:
  Slot();

  // The opening flight of jelly has landed, so the first turn may begin.
  static inline bool isFirstJellyComplete = false;

  // Moving and rotating areas change these.
  int x = 0;
  int y = 0;
  BoardPosition Position() const { return {x, y}; }

  const Ref<SlotForChip> slotForChip;
  const Ref<SlotGravity> slotGravity;

  // Pieces may fall into the cell. Blockers switch it off.
  GravityState<bool> gravity{true};
  BoardState<bool> canBeCrush{true};
  // The player may swap the cell's piece.
  BoardState<bool> canBeControl{true};
  // Nothing spreads or is thrown onto the cell.
  bool isSafeObs = false;
  bool bringDownEndSlot = false;
  bool teleportTarget = false;
  bool isRailRoad = false;
  Ref<Slot> railNextSlot;
  // An index of kRailCourses.
  int railImage = 0;

  void SetSlotBackground(std::string_view sprite);
  void OnDestroyed() override;

  // --- Contents (slot.cpp). The setters keep the board record in step.

  Chip* GetChip() const { return slotForChip->GetChip(); }
  // Null empties the cell, and leaves the piece that was there its `ParentSlot()`.
  void SetChip(Chip* chip);
  BlockInterface* GetBlock() const { return block; }
  // The caller sets the blocker's own `slot`.
  void SetBlock(BlockInterface* newBlock);

  // --- Neighbours

  // Links the cell to all eight neighbours, whatever walls there were.
  void LinkNeighbours();
  // The neighbour on a side; null where there is no cell or a wall.
  Slot* Item(Side side) const { return nearSlot[ToInt(side)]; }
  // Cuts the link on that side, both ways.
  void SetWall(Side side);

  // --- Gravity. Up, down, left and right are as a falling piece sees them.

  GravityState<DropDirection> dropDirection{DropDirection::Down};
  // Pieces never leave the cell diagonally.
  GravityState<bool> dropLock{false};
  GravityState<bool> isPausingGravity{false};
  bool isInfinityPauseGravity = false;

  Slot* GetNearSlotDropDown() const { return Item(SideOf(dropDirection)); }
  Slot* GetNearSlotDropUp() const;
  Slot* GetNearSlotDropLeft() const;
  Slot* GetNearSlotDropRight() const;
  Slot* GetNearSlotDropDownLeft() const;
  Slot* GetNearSlotDropDownRight() const;
  // The first neighbour whose gravity points into this cell.
  Slot* GetNearSlotDropHead() const;
  // Whether pieces may slide in diagonally.
  bool GetShadow() const;
  // Whether a piece upstream will fall into this cell.
  bool GetChipShadow() const;
  // Whether a falling piece could enter just now.
  bool CanTakeChip() const { return !GetChip() && gravity && !isPausingGravity; }

  // Keeps pieces out for so long, in place of any earlier pause. With no time, until ResumeGravity.
  void PauseGravity(float seconds = 0);
  void ResumeGravity();

  // --- Jelly (slot_floors.cpp)

  bool IsPaintedJelly = false;

  void GenerateJellyLayer();
  // Does nothing on a rail, on jelly, or in a level with another goal.
  void PaintJelly(bool decreaseCollect = true);
  // Flies the level's starting jelly in from the goal panel. False when the cell takes none.
  bool PaintJellyFirst();

  // --- Milk

  // Milk has begun to flow in; the cell is full.
  bool isFillSweet = false;
  bool IsFilledSweet = false;

  void GenerateMilkLayer();
  // Lets the road's milk in from the gate and from full neighbours.
  void FillMilk();
  // Shows the cell full at once, without making it part of a road.
  void FillMilkTile();
  bool IsEnableContinuousDiagonalFill() const { return isHalfFilled; }
  // Whether milk can round the corner toward a diagonal side: a cell beside the corner has begun to fill.
  bool CanMilkRoundCorner(Side diagonal) const;

  // --- Rock candy

  // Empty where the level laid none.
  Ref<RockCandy> rockCandy;

  void GenerateRockCandy(int level);
  // Takes one layer off.
  void RockCandyCrush();
  // Takes every layer off, counting nothing.
  void RockCandyRemove();
  bool IsExistRockCandy() const;

 private:
  bool CanTakeJelly() const;
  Routine FlyJellyIn();
  std::vector<Side> TakeMilkInflows();
  Routine ShowMilkInflow(Side from);
  Routine FillingMilk();
  Routine MarkFillBegun();

  Ref<BlockInterface> block;
  std::array<Ref<Slot>, Utils::allSides.size() + 1> nearSlot;
  RoutineHandle gravityPause;

  Ref<Node> jellyLayer;
  Ref<Node> milkLayer;
  std::bitset<Utils::allSides.size() + 1> fillingSide;
  RoutineHandle milkFill;
  bool isHalfFilled = false;
};

}  // namespace plosk
