/*
 * Sets up what the level's goal needs on a new board: marks and bells for things to bring down,
 * jelly and milk layers, the gates of the road, and buried figures. GenerateGoalFixtures is the
 * entry point; it drops the references to the previous board's fixtures, then builds per slot and
 * afterwards per board. The layers have to exist before milk is filled in, which is why that step
 * follows the loop. It only resets the first jelly's flag, while GenerateJellyFirst does the
 * painting as a separate call.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/content_assistant.hpp"
#include "gameloop/game_main.hpp"

namespace plosk {
namespace {

constexpr float kBringDownMarkDistance = 48;
constexpr Vec2 kCowBellOffset{0, 23};

// `along` is 1 for the side where pieces leave the cell, -1 for the side where they enter.
void PutBringDownMark(std::string_view templateName, const Slot& slot, float along) {
  // The mark sits 48 from the cell's centre, ahead along the drop direction for 1 and behind for
  // -1, and is turned to match it.
  ContentAssistant::PutItem(templateName, slot.node)
      .SetLocalPosition(SideVector(SideOf(slot.dropDirection)) * along * kBringDownMarkDistance)
      .SetRotation(TurnOf(slot.dropDirection));
}

// An inner cell also gets a direction, left or right, but one step that way stays on the board, so
// the test fails for it.
bool IsOnEdge(BoardPosition cell) { return !cell.Toward(BoardManager::GetGateDirection(cell.x, cell.y)).IsOnBoard(); }

}  // namespace

void BoardManager::GenerateGoalFixtures() {
  listCowBell.clear();
  ObjRescueGingerMan.clear();
  objTumbleValeGateEnter = objTumbleValeGateExit = objTumbleValeGateExitArrow = nullptr;

  for (Slot* slot : AllSlots()) {
    if (BringsObjectsDown(Goal())) GenerateBringDownMarks(*slot);
    if (Goal() == GoalTarget::TumbleVale || Goal() == GoalTarget::CollectCracker) slot->GenerateMilkLayer();
    if (Goal() == GoalTarget::Jelly) slot->GenerateJellyLayer();
  }
  if (Goal() == GoalTarget::TumbleVale) GenerateTumbleValeGate();
  if (Goal() == GoalTarget::Jelly) Slot::isFirstJellyComplete = false;
  if (Goal() == GoalTarget::CollectCracker) GenerateMilkTileFirst();
  if (level->GetRescueGingerManCount() > 0) GenerateRescueGingerMan();
}

// --- Things to bring down

void BoardManager::GenerateBringDownMarks(Slot& slot) {
  if (bringDownGenerator[slot.Position()]) PutBringDownMark("BringDownStartInfo", slot, -1);
  slot.bringDownEndSlot = boardData->bringDownGoal[slot.Position()];
  if (!slot.bringDownEndSlot) return;
  // Plain bring-down goals end with a mark. The others get a cow bell instead, and the highest
  // goal row becomes the height the milk has to reach.
  if (Goal() == GoalTarget::BringDown) return PutBringDownMark("BringDownEndInfo", slot, 1);

  int& targetHeight = GameMain::main->targetOreoMilkHeight;
  targetHeight = std::max(targetHeight, slot.y);
  listCowBell.emplace_back(ContentAssistant::PutItem("CowBell", slot.node).SetLocalPosition(kCowBellOffset));
}

// --- Jelly and milk

void BoardManager::GenerateJellyFirst() {
  bool isFlying = false;
  // The && keeps cells without jelly from being painted, while |= still visits every slot after
  // the first success; a short-circuiting || would stop painting there.
  for (Slot* slot : AllSlots()) isFlying |= boardData->jellyTile[slot->Position()] && slot->PaintJellyFirst();
  // The first turn waits for a landing, and there would be none.
  if (!isFlying) Slot::isFirstJellyComplete = true;
}

void BoardManager::GenerateMilkTileFirst() {
  int& height = GameMain::main->curOreoMilkHeight;
  // Restarted for this board; the loop then raises it to the highest row that has milk at the
  // start.
  height = 0;
  for (Slot* slot : AllSlots()) {
    if (!boardData->milkTile[slot->Position()]) continue;
    height = std::max(height, slot->y);
    slot->FillMilkTile();
  }
}

void BoardManager::GenerateMilkTileRow(int height) {
  for (int x = 0; x < kBoardSize; ++x) {
    if (Slot* slot = GetSlot(x, height)) slot->FillMilkTile();
  }
}

// --- The road's gates

Side BoardManager::GetGateDirection(int gateX, int gateY) {
  // Rows are tested before columns, so a corner such as (0,0) faces the bottom and not the left.
  // Every cell off the top and bottom rows with x other than 0 gives right, which is why IsOnEdge
  // checks further.
  if (gateY == 0) return Side::Bottom;
  if (gateY == kBoardSize - 1) return Side::Top;
  return gateX == 0 ? Side::Left : Side::Right;
}

void BoardManager::GenerateTumbleValeGate() {
  MapBoardData& data = *boardData;
  // The last board has no exit. With three boards that is index 2, and the -1 coordinates make
  // GenerateGate find no slot and return null.
  if (CurrentMapIndex + 1 == level->SubMapCount()) data.gateExitX = data.gateExitY = -1;
  if (data.IsExitPosition(data.gateEnterX, data.gateEnterY)) return;

  objTumbleValeGateEnter = GenerateGate({data.gateEnterX, data.gateEnterY});
  // Needs the entrance gate from the line before, because the effect is attached to it; without a
  // gate it does nothing.
  StartEffectTumbleValeGateFillMilk(true);
  objTumbleValeGateExit = GenerateGate({data.gateExitX, data.gateExitY});
  if (!objTumbleValeGateExit) return;
  objTumbleValeGateExitArrow = ContentAssistant::PutItem("Eff_straw_arrow2", *objTumbleValeGateExit).SetRotation(180);
}

Node* BoardManager::GenerateGate(BoardPosition cell) {
  if (!GetSlot(cell)) return nullptr;
  Node& gate = ContentAssistant::PutItem("TumbleValeGate", *slotGroup).SetLocalPosition(CellOffset(cell));
  if (IsOnEdge(cell)) {
    const Side edge = GetGateDirection(cell.x, cell.y);
    // On the edge the gate moves one cell outward, off the board, and turns to face that way. An
    // inner gate stays on its own cell, unturned.
    gate.SetLocalPosition(CellOffset(cell.Toward(edge))).SetRotation(TurnToward(edge));
  }
  return &gate;
}

void BoardManager::StartEffectTumbleValeGateFillMilk(bool isEnterGate) {
  if (!isEnterGate && objTumbleValeGateExitArrow) objTumbleValeGateExitArrow->Destroy();
  if (Node* gate = isEnterGate ? objTumbleValeGateEnter : objTumbleValeGateExit) {
    ContentAssistant::PutItem("Eff_TVmode_fillmilk", *gate);
  }
}

// --- Buried figures

void BoardManager::GenerateRescueGingerMan() {
  // Until now only the top left cell of each figure is marked.
  const Grid<RescueGingerManSize> anchors = boardData->rescueGinerManSize;
  // Reads from the copy, because BuryFigure writes the size into every cell a figure covers. In
  // the live grid those cells would look like further anchors.
  for (int y = 0; y < kBoardSize; ++y) {
    for (int x = 0; x < kBoardSize; ++x) {
      if (anchors(x, y) != RescueGingerManSize::Null) BuryFigure({x, y}, anchors(x, y));
    }
  }
}

void BoardManager::BuryFigure(BoardPosition anchor, RescueGingerManSize size) {
  const int width = Utils::GetRescueGingerManSizeWidth(size);
  const int height = Utils::GetRescueGingerManSizeHeight(size);
  const CellRect footprint{anchor.x, anchor.y, width, height};
  for (BoardPosition cell : kAllPositions) {
    if (!footprint.Contains(cell.x, cell.y)) continue;
    boardData->rescueGinerManSize[cell] = size;
    boardData->rescueGingerManSubPosX[cell] = cell.x - anchor.x;
    // Both offsets count from the top left cell, right and down, so they are never negative: with
    // the anchor at (2,5), cell (3,4) stores 1 and 1.
    boardData->rescueGingerManSubPosY[cell] = anchor.y - cell.y;
  }

  // The longer side comes first, so lying and standing figures share a template: 2 by 1 and 1 by 2
  // both give "Eff_Saveginger_21", and the wide one is turned by 90 below.
  const std::string templateName = fmt::format("Eff_Saveginger_{}{}", std::max(width, height), std::min(width, height));
  Node& figure = ContentAssistant::PutItem(templateName, *slotGroup);
  // Moves from the anchor cell's centre to the middle of the figure. For 2 wide and 3 high that is
  // (1, -2) * slotoffset / 2: half a cell right and one cell down.
  figure.SetLocalPosition(CellOffset(anchor) + Vec2(width - 1, 1 - height) * slotoffset / 2.f);
  figure.SetRotation(height < width ? 90 : 0).name = NameAt("", anchor);
  // Keyed by the anchor; a covered cell reaches it through the stored offsets, x minus the first
  // and y plus the second.
  ObjRescueGingerMan[anchor] = figure;
}

}  // namespace plosk
