/*
 * Joins two candies into one that crushes a square of three by three and then rolls on, crushing a
 * new edge at each step. Rolling is the entry, both after a swap and when a small candy runs into
 * another; it starts Roll, which first waits for Form. Flatten holds the cells it crushes, Roll
 * releases those left behind, and the rest are let go when the effect returns to its pool.
 */
#include "pieces/combinations/large_candy_mix_effect.hpp"

#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "board/spawn_strings.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/combinations/small_candy_mix_effect.hpp"
#include "pieces/effects/effect_kit.hpp"

namespace plosk {
namespace {

constexpr float kStepTime = SmallCandyMixEffect::RollingMoveDelay;

// The cells under a large candy; with a side, only those along that edge of it.
std::vector<Slot*> CellsUnder(BoardPosition centre, Side edge = Side::Null) {
  const int edgeX = Utils::SideOffsetX(edge), edgeY = Utils::SideOffsetY(edge);
  std::vector<Slot*> cells;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = 1; dy >= -1; --dy) {
      // An edge offset of (1, 0) lets only dx = 1 through, which is three cells. Without a side
      // all nine pass, less those off the board.
      if (edge != Side::Null && dx * edgeX + dy * edgeY != 1) continue;
      if (Slot* slot = BoardManager::main->GetSlot(centre.Offset(dx, dy))) cells.push_back(slot);
    }
  }
  return cells;
}

}  // namespace

void LargeCandyMixEffect::Rolling(Side sideDirection, Slot& holdingSlotA, Slot& holdingSlotB) {
  // Taken from the given cell and not from GetSlot, since a small candy starts this effect without
  // putting it into a cell.
  origin = holdingSlotA.Position();
  IsPaintedJelly = holdingSlotA.IsPaintedJelly;
  HoldSlot(holdingSlotA);
  HoldSlot(holdingSlotB);
  SetRolling(true);
  ParentRemove();
  SoundSFX::PlayCap(SFXIndex::CandyBombStart);
  PlayLoop(SFXIndex::CandyBombCandyBombMixRollingLoop);
  Start(Roll(sideDirection));
}

Routine LargeCandyMixEffect::Form() {
  ShowLook(SpawnStringBlockType::LargeCandyMake);
  // The crush falls inside the joining time: .5 - .2 = .3 seconds before it and .2 after, plus one
  // frame.
  co_await Seconds(kJoinTime - kStepTime);
  ReleaseSlots();
  co_await NextFrame();
  fx::ShakeBoard(8, kStepTime);
  Flatten(CellsUnder(origin));
  co_await Seconds(kStepTime);
}

Routine LargeCandyMixEffect::Roll(Side side) {
  co_await Form();
  const Ref<Node> candy = ShowLook(SpawnStringBlockType::LargeCandyRolling);
  candy->Find("Heading")->SetRotation(AngleOf(SideVector(side)));

  BoardPosition centre = origin;
  // The centre stops one cell short of the edge. Rolling right with 8 as the last column, a centre
  // at 6 still moves, as 8 is on the board; at 7 it stops, with its front edge on 8.
  while (centre.Toward(side, 2).IsOnBoard()) {
    const BoardPosition next = centre.Toward(side);
    candy->MoveTo(BoardManager::main->GetSlotPosition(next.x, next.y), kStepTime).Ease(Ease::Linear);
    fx::ShakeBoard(3, kStepTime);
    co_await Seconds(kStepTime);
    // Only the front edge is new; the other six cells were under the candy before this step. The
    // edge behind is released once the candy has moved off it.
    Flatten(CellsUnder(next, side));
    for (Slot* left : CellsUnder(centre, Utils::MirrorSide(side))) ReleaseSlot(*left);
    centre = next;
  }
  co_await NextFrame();
  // A candy that formed hanging over the edge never rolled, and does not crush its cells a second time.
  if (centre.Toward(side).IsOnBoard()) Flatten(CellsUnder(centre));

  // Reads the picture's position, so it must come before ReturnToPool, which takes the picture
  // away.
  SpawnStringEffect::SpawnFor(.8f, SpawnStringEffectType::LargeCandyCrush, candy->Position());
  SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingEnd);
  fx::ShakeBoard(10, .35f);
  ReturnToPool();
  SlotGravity::Reshading();
  GameMain::main->EventCounter();
}

void LargeCandyMixEffect::Flatten(const Cells& cells) {
  // Once one crushed cell is painted, this whole batch and all later ones paint too.
  IsPaintedJelly = IsPaintedJelly || std::ranges::any_of(cells, &Slot::IsPaintedJelly);
  CrushOptions crush = Blast();
  crush.scoreType = ScoreType::Match3;
  for (Slot* slot : cells) {
    BoardManager::main->SlotCrush(slot->x, slot->y, crush);
    HoldSlot(*slot);
  }
}

}  // namespace plosk
