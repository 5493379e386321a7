#pragma once

#include "board/records/goal_types.hpp"
#include "board/score_type.hpp"
#include "board/spawn_types.hpp"
#include "pieces/blockers/block_interface.hpp"

namespace plosk {

// Earth of one to three layers, with perhaps something buried in it.
class Dig : public BlockInterface {
 public:
  enum class Find { Nothing, Candy, Bomb, Moves, Column, Gold, Silver, Bronze };

  Dig(Find find, int level);
  void BlockCrush(int fromCrushId, int subId) override;

  const Find find;
  int level;

 private:
  void PlayCrushSound() const;
  void Unearth();
  void SendToGoal(SpawnStringGamePlayingType item, CollectBlockType goal);
  void BlastArea();
  void BlastColumn();
  void SlotClushDig(int dx, int dy);
  void ScoreBlast(ScoreType scoreType);
};

// Bedrock: a cell that nothing can break, swap or enter.
class DigBlank : public BlockInterface {
 public:
  DigBlank() : BlockInterface({.nearSlot = true}, "blockers/dig_blank") {}
  void Initialize() override;
};

}  // namespace plosk
