#pragma once

#include <vector>

#include "board/board_manager.hpp"
#include "pieces/chip.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {

// Takes the place of two specials swapped together, and carries out their joint explosion. Whatever it holds up on
// the board is let go when it returns to its pool.
class BombMixEffect : public Chip {
 public:
  BombMixEffect() : Chip(ChipType::None) {}

  // Whether two kinds combine, in either order.
  static bool ContainsPair(ChipType pa, ChipType pb);
  // Starts the combination in `slot`. Both pieces must be gone already.
  static void Mix(ChipType pa, ChipType pb, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                  Side swapDirection);

  // A new effect of that kind, as the piece of a cell.
  static BombMixEffect& SpawnIn(Slot& slot, SpawnStringBlockType kind);

  // The colour it works on, and the other piece's; -1 for none.
  int targetId = -1;
  int subId = -1;

  // Starts the explosion in the effect's cell.
  void StartMixEffect() { Start(MixEffect()); }

  void OnSpawned() override;
  void OnDespawned() override;
  void OnDisabled() override { StopLoop(); }

 protected:
  // Starts the effect after a swap from that cell into its own.
  virtual void StartFromSwap(Side swapDirection, Slot& from);
  virtual Routine MixEffect() { co_return; }

  // Settles on its cell, notes it as `origin`, and counts as a change of the board.
  void Begin();
  // Hits the floor and the blocker of its own cell, and leaves.
  void Finish();
  // How the effect crushes a cell.
  CrushOptions Blast(Side direction = Side::Null) const;
  // Passes over a position outside the board.
  void CrushCell(BoardPosition cell, Side direction = Side::Null) const;

  // Keeps pieces from falling into a cell.
  void HoldSlot(Slot& slot);
  void ReleaseSlot(Slot& slot);
  void ReleaseSlots();
  // Keeps every piece from falling.
  void LockDrops(bool locked);
  // While set, the effect is counted in GameMain::rolling.
  void SetRolling(bool value);
  // Puts a picture of the effect at its position, over the bursts that it causes. It stays until the next one is shown,
  // or until HideLook.
  Node& ShowLook(SpawnStringBlockType kind);
  void HideLook();
  void PlayLoop(SFXIndex sound);
  void StopLoop();

  BoardPosition origin;
  bool IsPaintedJelly = false;

 private:
  std::vector<Ref<Slot>> heldSlots;
  Ref<Node> look;
  bool locksDrops = false;
  bool isRolling = false;
  SoundHandle loopSound;
};

}  // namespace plosk
