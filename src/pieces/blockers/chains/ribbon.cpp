/*
 * Lays ribbons from the board's record and unrolls a chain once its last knot is cut. TieBoard
 * places the cells first and links them afterwards; BlockCrush wears a knot down and, through
 * LetGo, starts Untie, which sends an Unroll toward both neighbours. Each Unroll removes its cell
 * and passes to the following one through HandOn. The removal routines run on the second scheduler
 * and hold cells by Ref, checking them again after a wait.
 */
#include "pieces/blockers/chains/ribbon.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/records/ribbon_shapes.hpp"
#include "board/spawn_strings.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

using Effect = SpawnStringEffectType;

constexpr int kMaxKnotLevel = 3;
// An arm reaches from just past the middle of the cell to a little beyond its edge.
constexpr float kArmOffset = 10, kHalfCell = 34;
// An unrolling cell takes kRollTime, half for each of its arms.
constexpr float kUntieTime = 1.167f, kRollTime = .24f;

// Null for a missing cell, an empty one, or one that holds some other block.
Ribbon* RibbonOn(const Slot* cell) { return cell ? dynamic_cast<Ribbon*>(cell->GetBlock()) : nullptr; }

// A corner turns left or right on the way from one end to the other, which decides how its cloth flutters away.
bool TurnsLeft(Side entry, Side exit) {
  // The way in points from the entry side to the middle, hence the minus. With y pointing up,
  // going in along (1, 0) and out along (0, 1) gives 1, a left turn; the same corner taken from
  // its other end gives -1.
  const Vec2 in = -SideVector(entry), out = SideVector(exit);
  return in.x * out.y - in.y * out.x > 0;
}

}  // namespace

Ribbon::Ribbon() : BlockInterface({}) { blockType = IBlockType::Ribbon; }

void Ribbon::TieBoard() {
  BoardManager& board = *BoardManager::main;
  std::vector<Ribbon*> ribbons;
  for (Slot* cell : board.AllSlots()) {
    const int shape = board.boardData->ribbon[cell->Position()];
    // A cell that already holds a block gets no ribbon, which leaves a gap in the chain.
    if (!IsRibbonShape(shape) || cell->GetBlock()) continue;
    auto& ribbon = static_cast<Ribbon&>(board.PutBlock(*cell, "Ribbon", "Ribbon_"));
    ribbon.SetShape(shape);
    // Corners get level 0 whatever the knot record says.
    ribbon.CreateKnot(shape <= kLastStraightRibbon ? board.boardData->knot[cell->Position()] : 0);
    ribbons.push_back(&ribbon);
  }
  // Linking needs a second pass, because a neighbour may come later in AllSlots than the cell that
  // looks for it.
  for (Ribbon* ribbon : ribbons) ribbon->LinkNeighbours();
}

// Keeps arms in the same order as Ends(), which Unroll relies on to hide the right one. Shape 3 is
// named "ribbon_03", and a value below 1 is treated as 1.
void Ribbon::SetShape(int value) {
  shape = std::clamp(value, 1, kRibbonShapeCount);
  curRibbonName = fmt::format("ribbon_{:02}", shape);
  for (int end = 0; end < 2; ++end) {
    const Side side = Ends()[end];
    Node& arm = AddImage(node, "blockers/ribbon", {.name = "Arm", .at = SideVector(side) * kArmOffset}).node;
    arm.SetRotation(AngleOf(SideVector(side))).SetSiblingIndex(end);
    arms[end] = arm;
  }
}

std::array<Side, 2> Ribbon::Ends() const { return RibbonEnds(shape); }

bool Ribbon::RunsTo(Side side) const { return RibbonRunsTo(shape, side); }

// Links two cells only if both shapes run to their shared edge, so ribbons lying side by side stay
// separate. An end without a match keeps a null link. Previous and next follow the order of the
// shape's own ends, not one direction along the chain, so a walk must go through GetOtherRibbon.
void Ribbon::LinkNeighbours() {
  Ref<Ribbon>* links[] = {&prevRibbon, &nextRibbon};
  for (int end = 0; end < 2; ++end) {
    const Side side = Ends()[end];
    Ribbon* neighbour = RibbonOn(BoardManager::main->GetNearSlot(slot->x, slot->y, side));
    if (neighbour && neighbour->RunsTo(Utils::MirrorSide(side))) *links[end] = neighbour;
  }
}

// At the end of a chain, passing the sole neighbour gives null, and that is how Unroll recognises
// the last cell.
Ribbon* Ribbon::GetOtherRibbon(const Ribbon* ribbon) const {
  if (prevRibbon && prevRibbon.Get() != ribbon) return prevRibbon.Get();
  if (nextRibbon && nextRibbon.Get() != ribbon) return nextRibbon.Get();
  return nullptr;
}

// Falls back to the first end if the neighbour is null or no longer found on the board.
Side Ribbon::SideOf(const Ribbon* neighbour) const {
  for (const Side side : Ends()) {
    if (neighbour && RibbonOn(BoardManager::main->GetNearSlot(slot->x, slot->y, side)) == neighbour) return side;
  }
  return Ends()[0];
}

void Ribbon::CreateKnot(int level) {
  knotLevel = std::clamp(level, 0, kMaxKnotLevel);
  body.SetSprite(knotLevel > 0 ? fmt::format("blockers/ribbon_knot_{}", knotLevel) : "");
}

void Ribbon::BlockCrush(int, int) {
  if (knotLevel < 1 || !TakeHit()) return;
  SpawnStringEffect::SpawnFor(1, KindAfter(Effect::RemoveKnotHP1, knotLevel - 1), node.Position());
  SoundSFX::PlayCap(SFXIndex::RibbonCut);
  Pose("Flinch");
  CreateKnot(knotLevel - 1);
  // The level is already 0 when the board is asked, so this knot no longer counts as tied. A level
  // 3 knot gets here at its third hit.
  if (knotLevel == 0 && BoardManager::main->CheckCanRemoveRibbonBlock(slot->x, slot->y, this)) LetGo();
}

// The chain's last knot is cut: it comes apart there, and unrolls toward both of its ends.
void Ribbon::LetGo() {
  BoardManager::main->ReplaceRibbonLink(slot->x, slot->y, this);
  Crush();
  SpawnStringEffect::SpawnFor(kUntieTime, Effect::RemoveRibbonStart, node.Position());
  SecondScheduler().Start(Untie(this));
}

Routine Ribbon::Untie(Ref<Ribbon> knot) {
  co_await Seconds(kUntieTime);
  if (!knot) co_return;
  for (Ribbon* neighbour : {knot->prevRibbon.Get(), knot->nextRibbon.Get()}) knot->HandOn(neighbour);
  knot->Remove();
}

void Ribbon::HandOn(Ribbon* onward) {
  // Stops a cell from being unrolled twice, as could happen where two fronts meet in a closed
  // ring. The flag goes up before the routine starts, so a second call sees it at once.
  if (!onward || onward->destroying || onward->CanRemoveRibbon) return;
  onward->CanRemoveRibbon = true;
  SecondScheduler().Start(Unroll(onward, this));
}

Routine Ribbon::Unroll(Ref<Ribbon> self, Ref<Ribbon> from) {
  self->Crush();
  // Sides, onward link and position are read before the first wait, while the neighbours can still
  // be found.
  const Side entry = self->SideOf(from.Get());
  const Side exit = self->Ends()[self->Ends()[0] == entry ? 1 : 0];
  const Ref<Ribbon> onward = self->GetOtherRibbon(from.Get());
  const Vec2 middle = self->node.Position();
  // The order of the cases matters: a last cell gets the edge effect even if its shape is a
  // corner.
  const Effect look = !onward                              ? Effect::RemoveRibbonEdge
                      : self->shape <= kLastStraightRibbon ? Effect::RemoveRibbonHV
                      : TurnsLeft(entry, exit)             ? Effect::RemoveRibbonCorner
                                                           : Effect::RemoveRibbonCornerReverse;
  SpawnStringEffect::SpawnFor(kRollTime * 3, look, middle);
  SoundSFX::PlayCap(SFXIndex::RibbonRoll);
  const Ref<Node> roller =
      &SpawnStringEffect::SpawnFor(kRollTime, Effect::RemoveRibbonRolling, middle + SideVector(entry) * kHalfCell);

  // The roller goes from the entry edge to the middle, then on to the exit edge, and the arm it
  // has just passed over is hidden after each half.
  for (const Side side : {entry, exit}) {
    const Vec2 to = side == entry ? middle : middle + SideVector(exit) * kHalfCell;
    if (roller) roller->MoveTo(to, kRollTime / 2);
    co_await Seconds(kRollTime / 2);
    if (!self) co_return;
    const Ref<Node>& arm = self->arms[self->Ends()[0] == side ? 0 : 1];
    if (arm) arm->SetActive(false);
  }
  SpawnStringEffect::SpawnFor(.6f, Effect::RemoveRibbonRollingEnd, middle + SideVector(exit) * kHalfCell);
  // Comes before Remove, since the next cell is given this one as the place it is entered from.
  if (onward) self->HandOn(onward.Get());
  self->Remove();
}

}  // namespace plosk
