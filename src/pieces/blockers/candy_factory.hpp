#pragma once

#include "pieces/blockers/block_interface.hpp"

namespace plosk {

// A jam jar that fills up with hits and then, once the level allows it, turns plain pieces into its own colour.
class CandyFactory : public BlockInterface {
 public:
  static constexpr int CreateCount = 3;
  static constexpr int SpewCandyCount = 3;

  explicit CandyFactory(int id);

  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void CrushByBooster(BoosterType booster) override { SpewCandyByBooster(booster); }
  // The hammer and the candy pack fill it at once, for twice the shots.
  void SpewCandyByBooster(BoosterType booster);

  const int SpewCandyID;
  int needCreateCandyCount = CreateCount;

 private:
  void SetNeeded(int hits);
  Routine Spread(int shots, float interval);
  Routine Shoot(Ref<Slot> target);
  std::vector<Slot*> Targets() const;
};

}  // namespace plosk
