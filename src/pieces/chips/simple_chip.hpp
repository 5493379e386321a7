#pragma once

#include "pieces/chip.hpp"

namespace plosk {

PLOSK_ENUM(SimpleChipSubType, None, Chameleon);

// A plain piece. It may be a chameleon, which changes colour every turn, or give five moves when it is crushed.
class SimpleChip : public Chip {
 public:
  explicit SimpleChip(int id, bool increaseMoveCount = false)
      : Chip(ChipType::SimpleChip, id), increaseMoveCount(increaseMoveCount) {}

  const bool increaseMoveCount;
  SimpleChipSubType subType = SimpleChipSubType::None;

  // No fewer than the chameleons alive, so that a turn's end on a board without one need not look for them.
  static int ChameleonsAlive() { return chameleonsAlive; }

  ~SimpleChip() override { LeaveChameleons(); }

  void SetPowerupChameleon();
  // The piece's action at the end of a turn.
  void DoDynamic();

  void OnDespawned() override;

 protected:
  Routine DestroyChipFunction() override;

 private:
  Routine ChameleonChangeRandomColor();
  void LeaveChameleons();

  static inline int chameleonsAlive = 0;
};

}  // namespace plosk
