#pragma once

#include "board/records/side.hpp"
#include "engine/scene.hpp"

namespace plosk {

class Chip;
class Slot;

// Turns touches on the board into swaps: a drag toward a neighbour, or a tap on a piece and then on its neighbour.
class ControlAssistant : public Component {
 public:
  static inline Ref<ControlAssistant> main;

  // Marks the selected piece.
  Ref<Node> selectionMark;

  // The cell under the finger, or null.
  Slot* GetSlotFromTouch() const;
  // Forgets the selected piece.
  void ReleasePressedChip();

  void OnCreated() override { main = this; }
  void OnUpdate() override;

 private:
  void OnPress();
  void OnHold();
  Slot* SelectedSlot() const;
  // `move` is the way from where the piece was selected, on the screen.
  void CheckSwap(Vec2 move);
  void PushToward(Side side);
  void ShowSelection();

  Ref<Chip> pressedChip;
  Vec2 pressPoint{0};
  float waitingTimeAfterFirstTap = 0;
};

}  // namespace plosk
