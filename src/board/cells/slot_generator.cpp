/*
 * Drops a new piece into an empty, unblocked cell while gravity is allowed. OnUpdate tries a goal
 * object first, then the weighted table kept for the position, and without such a table the next
 * entry of the position's list. Whatever is chosen starts one cell upstream, and OnLateUpdate
 * raises its opacity as it approaches.
 */
#include "board/cells/slot_generator.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"

namespace plosk {
namespace {

int RandomColour() { return BoardManager::main->boardData->GetRandomChip(); }

// Created minus collected is what is still around. With a target of 5, 3 remaining and 4 created,
// 2 are collected and 2 are around, so another is due if the level keeps 3 in view.
bool IsGoalObjectDue(const GameMain& game) {
  const int collected = game.targetBringDownCount - game.targetBringDownRemainCount;
  return game.createdBringDownCount < game.targetBringDownCount &&
         game.createdBringDownCount - collected < BoardManager::main->Level().keepShowBringDownObjectCount;
}

// Takes weights off the ticket until it drops below zero: with weights 2, 3 and 5, ticket 4 goes
// to 2, then to -1, and picks the second entry. The total must be above zero, or no entry would be
// found; MakeWeighted sees to that.
const MapDataDropBlock& DrawByWeight(const MapDataGeneratorSpecialDrop& table) {
  int ticket = Random().Range(0, table.TotalProb());
  return *std::ranges::find_if(table.dropBlocks, [&](const auto& drop) { return (ticket -= drop.prob) < 0; });
}

}  // namespace

void SlotGenerator::OnUpdate() {
  GameMain& game = *GameMain::main;
  game.isJustGenerateChip = false;
  if (slot.GetChip() || slot.GetBlock() || slot.isPausingGravity || !game.CanIGravity()) return;

  if (!MakeGoalObject()) {
    BoardManager& board = *BoardManager::main;
    const MapDataGeneratorSpecialDrop* table = board.dicGeneratorSpecialDrop.Find(slot.Position());
    table ? MakeWeighted(*table) : MakeListed();
    board.SetChipPositionNextDownChip(slot.x, slot.y);
    game.isJustGenerateChip = true;
  }
  // Only one piece is tracked, so the one before it is made fully opaque here; otherwise it would
  // stay half faded.
  if (entering) entering->node.SetOpacity(1);
  entering = slot.GetChip();
}

// A new piece starts outside the board, so it fades in on its way rather than popping up there.
void SlotGenerator::OnLateUpdate() {
  if (!entering) return;
  const bool isHere = entering == slot.GetChip();
  // A piece that has already moved on counts as arrived, which gives it full opacity and ends the
  // tracking.
  const float cellsToGo =
      isHere ? glm::distance(entering->node.Position(), node.Position()) / BoardManager::slotoffset : 0;
  // Invisible a whole cell away, .75 at half a cell, and fully opaque from a third of a cell
  // onwards.
  const float opacity = Clamp01(1.5f * (1 - cellsToGo));
  entering->node.SetOpacity(opacity);
  if (opacity == 1) entering = nullptr;
}

Vec2 SlotGenerator::CreatePosition() const {
  return node.Position() - SideVector(SideOf(slot.dropDirection)) * BoardManager::slotoffset;
}

bool SlotGenerator::MakeGoalObject() {
  BoardManager& board = *BoardManager::main;
  if (!board.bringDownGenerator[slot.Position()] || !IsGoalObjectDue(*GameMain::main)) return false;
  if (board.Goal() == GoalTarget::BringDown) return board.GetBringDownChip(slot.x, slot.y, CreatePosition());
  return board.Goal() == GoalTarget::CollectCracker && GameMain::main->canMakeOreoCracker &&
         board.GetOreoCrackerChip(slot.x, slot.y, CreatePosition());
}

void SlotGenerator::MakeWeighted(const MapDataGeneratorSpecialDrop& table) {
  if (table.TotalProb() == 0 || GameMain::main->isGameResult) return Make(ChipType::SimpleChip, RandomColour());
  const MapDataDropBlock& drop = DrawByWeight(table);
  // Table colours count from 1, so 3 means colour 2. Here 0 falls to colour 0, while in MakeListed
  // it asks for a random one.
  Make(drop.chipType, drop.chipType == ChipType::ChamelonChip ? RandomColour() : std::max(drop.chipColor - 1, 0));
}

void SlotGenerator::MakeListed() {
  // Once the index has run through the list, the generator gives random simple pieces for good.
  if (generatorDropIndex >= MapData::MaxDropList) return Make(ChipType::SimpleChip, RandomColour());
  const MapDataGeneratorDrop* list = BoardManager::main->dicGeneratorDrop.Find(slot.Position());
  if (!list) return;
  const MapDataDropBlock& drop = list->dropBlocks[generatorDropIndex++];
  Make(drop.chipType, drop.chipColor == 0 ? RandomColour() : drop.chipColor - 1);
}

void SlotGenerator::Make(ChipType type, int colorId) {
  BoardManager& board = *BoardManager::main;
  const Powerup powerup = MapData::ChipTypeToPowerup(type);
  if (powerup == Powerup::None) {
    board.GetNewSimpleChip(slot.x, slot.y, CreatePosition(), colorId);
  } else if (Chip* special = board.AddPowerup(slot.x, slot.y, powerup, colorId)) {
    special->node.SetPosition(CreatePosition());
  }
}

}  // namespace plosk
