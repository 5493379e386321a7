/*
 * Reads the pointer once per frame and turns it into pushes. OnUpdate selects a piece on a press,
 * follows it while held, and drops it after a second or as soon as the player may not move. Both a
 * long enough drag and a tap on a neighbour end in PushToward, which clears the selection. OnHold,
 * CheckSwap and PushToward work on pressedChip and need a selected slot when they are called.
 */
#include "gameloop/input/control_assistant.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "engine/drawing/camera.hpp"
#include "engine/input/input.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/input/animation_assistant.hpp"
#include "pieces/chips/candy_chip.hpp"
#include "pieces/combinations/bomb_mix_effect.hpp"
#include "shell/popups/popup_manager.hpp"

namespace plosk {
namespace {

// A shorter drag is a tap.
constexpr float kDragDistance = 30;
// How long a selection lasts.
constexpr float waitingLimitTime = 1;

Side SideOfDrag(Vec2 move) {
  // A tie goes to the vertical: (20, -25) and (25, -25) both give Bottom.
  if (std::abs(move.y) >= std::abs(move.x)) return move.y > 0 ? Side::Top : Side::Bottom;
  return move.x > 0 ? Side::Right : Side::Left;
}

}  // namespace

Slot* ControlAssistant::GetSlotFromTouch() const {
  return BoardManager::main->GetSlotAt(Camera::Main().ScreenToWorld(Input().Pointer().position));
}

void ControlAssistant::ReleasePressedChip() { pressedChip = nullptr; }

Slot* ControlAssistant::SelectedSlot() const { return pressedChip ? pressedChip->GetSlot() : nullptr; }

void ControlAssistant::OnUpdate() {
  if (Time().delta == 0) return;
  const PointerState& pointer = Input().Pointer();
  if (GameMain::main->IsPlayersTurn() && !PopupManager::Instance().IsOpenPopupNow() && !Input().IsLocked()) {
    if (pointer.pressed && !pointer.onUi) OnPress();
    if (pointer.held && !pointer.onUi && SelectedSlot()) OnHold();
    waitingTimeAfterFirstTap += Time().delta;
    if (waitingTimeAfterFirstTap > waitingLimitTime) ReleasePressedChip();
  } else {
    ReleasePressedChip();
  }
  ShowSelection();
}

void ControlAssistant::OnPress() {
  const Slot* touched = GetSlotFromTouch();
  if (!touched) return;
  // With a piece selected, a tap on an empty cell changes nothing, a tap on a neighbouring piece
  // pushes, and a tap on a piece further away selects that one instead.
  if (const Slot* selected = SelectedSlot()) {
    if (!touched->GetChip()) return;
    for (const Side side : Utils::straightSides) {
      if (selected->Item(side) == touched) return PushToward(side);
    }
  }
  pressedChip = touched->GetChip();
  pressPoint = Input().Pointer().position;
  waitingTimeAfterFirstTap = 0;
}

void ControlAssistant::OnHold() {
  const Slot* touched = GetSlotFromTouch();
  // The shake comes first, since releasing clears the chip it needs.
  if (!touched || touched->GetBlock()) AnimationAssistant::main->ShakeChip(*pressedChip);
  if (!touched) return ReleasePressedChip();
  CheckSwap(Input().Pointer().position - pressPoint);
}

void ControlAssistant::CheckSwap(Vec2 move) {
  if (glm::length(move) >= kDragDistance) return PushToward(SideOfDrag(move));
  if (!SelectedSlot()->canBeControl) return ReleasePressedChip();
  pressedChip->OnClick();
}

void ControlAssistant::PushToward(Side side) {
  // Read before the exchange below, because SelectedSlot works through pressedChip. After that the
  // selection is gone even if the push is refused.
  const Slot& from = *SelectedSlot();
  Chip& chip = *std::exchange(pressedChip, nullptr);
  const Slot* onto = from.Item(side);
  if (!onto || !onto->canBeControl || !from.canBeControl || from.GetBlock()) return;

  const Chip* partner = onto->GetBlock() ? nullptr : onto->GetChip();
  auto* candy = dynamic_cast<CandyChip*>(&chip);
  // A candy rolls unless it can combine with the neighbour, and a neighbour under a blocker does
  // not count as a partner.
  if (!candy || (partner && BombMixEffect::ContainsPair(chip.chipType, partner->chipType))) return chip.Swap(side);
  GameMain::main->TurnStart();
  candy->Roll(side);
  GameMain::main->TurnEnd();
}

void ControlAssistant::ShowSelection() {
  const Slot* selected = SelectedSlot();
  selectionMark->SetActive(selected != nullptr);
  if (selected) selectionMark->SetPosition(selected->node.Position());
}

}  // namespace plosk
