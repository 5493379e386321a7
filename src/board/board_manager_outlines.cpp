/*
 * Puts pictures round cells: the frame of the board, the strips round moving and rotating areas,
 * and the tutorial's marked swap with its hand. DrawBoardOutline makes the group that
 * OffBoardOutline and FadeBoardOutline then work on, so it has to run first. Areas and tutorial
 * share FrameCells, which adds its strips to a list that DestroyAll later empties.
 */
#include "board/board_manager.hpp"
#include "board/board_outline.hpp"
#include "board/cells/slot.hpp"
#include "board/content_assistant.hpp"
#include "board/spawn_strings.hpp"
#include "engine/drawing/image.hpp"
#include "shell/layers.hpp"

namespace plosk {
namespace {

constexpr float kHalfCell = BoardManager::slotoffset / 2;
constexpr float kOutlineFadeTime = .42f;
constexpr float kLiftedHandScale = 1.3f;

// Lays strips, whose picture stands upright, along the outside of the cells of an area.
void FrameCells(CellRect area, std::string_view strip, std::vector<Ref<Node>>& strips) {
  const BoardManager& board = *BoardManager::main;
  // A hole inside the area counts as outside, so the cells round it get strips facing it.
  const auto isInside = [&](BoardPosition cell) { return area.Contains(cell.x, cell.y) && board.GetSlot(cell); };
  for (const Slot* slot : board.AllSlots()) {
    for (Side side : Utils::straightSides) {
      // An edge shared by two inside cells stays bare: an area of two cells gets three strips on
      // each, six in all.
      if (!isInside(slot->Position()) || isInside(slot->Position().Toward(side))) continue;
      Node& made = ContentAssistant::PutItem(strip, slot->node);
      // On the left side the turn is 90 - 90 = 0, so the picture lies there as drawn.
      strips.emplace_back(made.SetLocalPosition(SideVector(side) * kHalfCell).SetRotation(TurnToward(side) - 90));
    }
  }
}

// Press, drag, let go and come back, for as long as the hand exists.
void ShowSwap(Node& hand, Vec2 from, Vec2 to) {
  // A round ends as it began, at `from` and lifted, so the loop restarts without a jump.
  hand.SetLocalPosition(from).SetScale(kLiftedHandScale);
  Sequence gesture(hand);
  gesture.Interval(.2f).Append(hand.ScaleTo(1, .2f)).Interval(.5f).Append(hand.LocalMoveTo(to, 1));
  gesture.Append(hand.ScaleTo(kLiftedHandScale, .2f)).Append(hand.LocalMoveTo(from, .74f));
  gesture.Loops(kForever);
}

}  // namespace

void BoardManager::DrawBoardOutline() {
  if (BoardOutlineGroup) BoardOutlineGroup->Destroy();
  BoardOutlineGroup = slotGroup->AddChild("outline").SetSorting({Layer::kFloors, 50});
  // There is one more corner point than cells along a side, hence the inclusive ends.
  for (int x = 0; x <= kBoardSize; ++x) {
    for (int y = 0; y <= kBoardSize; ++y) {
      const BoardOutlineType type = OutlineAt(*boardData, Goal(), x, y);
      if (type == BoardOutlineType::Null) continue;
      AddImage(*BoardOutlineGroup, OutlineSprite(type), {.at = CellOffset({x, y}) - kHalfCell});
    }
  }
}

void BoardManager::OffBoardOutline() {
  // A fade still running would overwrite the opacity set next.
  BoardOutlineGroup->KillTweens();
  BoardOutlineGroup->SetOpacity(0);
}

void BoardManager::FadeBoardOutline(bool isFadeIn) {
  BoardOutlineGroup->KillTweens();
  BoardOutlineGroup->SetOpacity(isFadeIn ? 0 : 1).FadeTo(isFadeIn ? 1 : 0, kOutlineFadeTime).Ease(Ease::Linear);
}

void BoardManager::DrawAreaOutlineEffects() {
  DestroyAll(areaOutlineStrips);
  const std::string& strip = SpawnStringGamePlaying::Get(SpawnStringGamePlayingType::MovableBoardEffect);
  for (const auto& area : boardData->listMovingSlot) FrameCells(area.Rect(), strip, areaOutlineStrips);
  for (const auto& area : boardData->listRotationSlot) FrameCells(area.Rect(), strip, areaOutlineStrips);
}

void BoardManager::DrawTutorialOutlineEffect() {
  const BoardPosition a{boardData->tutorial1X, boardData->tutorial1Y};
  const BoardPosition b{boardData->tutorial2X, boardData->tutorial2Y};
  if (!GetSlot(a) || !GetSlot(b) || std::abs(a.x - b.x) + std::abs(a.y - b.y) != 1) return;
  enabledTutorialOutlineEffect = true;

  // The two cells share a row or a column, so this is one of them, and the hand moves right or
  // down. For (3,4) and (3,5) it is (3,5), and the area is 1 wide and 2 high.
  const BoardPosition topLeft{std::min(a.x, b.x), std::max(a.y, b.y)};
  const BoardPosition other = topLeft == a ? b : a;
  FrameCells({topLeft.x, topLeft.y, 1 + other.x - topLeft.x, 1 + topLeft.y - other.y}, "TutorialOutlineEffect",
             objTutorialEffects);
  Node& hand = ContentAssistant::PutItem("TutorialGuideCursor", *slotGroup);
  objTutorialEffects.emplace_back(hand);
  ShowSwap(hand, CellOffset(topLeft), CellOffset(other));
}

void BoardManager::RemoveTutorialOutlineEffect() {
  DestroyAll(objTutorialEffects);
  enabledTutorialOutlineEffect = false;
}

}  // namespace plosk
