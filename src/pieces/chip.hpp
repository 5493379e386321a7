#pragma once

#include "board/cells/board_changes.hpp"
#include "board/records/chip_type.hpp"
#include "board/records/side.hpp"
#include "board/spawn_types.hpp"
#include "pieces/animation_object.hpp"

namespace plosk {

class MagicalCrow;
class Slot;
class SlotForChip;

// The base of every piece that lies in a cell, and of the effects that stand in for two combined specials. The board
// only decides which cell a piece belongs to; the piece falls there by itself. Pieces are pooled, and give back
// whatever they hold of the level's busy counters when they return.
class Chip : public AnimationObject {
 public:
  static constexpr Vec2 baseScale{1.1f, 1.1f};
  static constexpr Vec2 dropScale{1.05f, 1.2f};
  static constexpr float acceleration = 2000;
  static constexpr float velocityLimit = 1000;

  explicit Chip(ChipType chipType, int id = -1) : chipType(chipType), id(id) {}

  const ChipType chipType;
  // The colour, or -1.
  BoardState<int> id;

  BoardState<bool, SearchAndGravityChange> canMove{true};
  bool destroyable = true;
  // It has been crushed or hidden, and takes no further part in play.
  BoardState<bool> destroing{false};
  // It is being folded into the special that its match makes.
  BoardState<bool> isCombineBomb{false};
  // It goes off at the end of a candy's roll, in a cell that it does not occupy.
  bool isCandyMix = false;
  // It is falling, and counted in GameMain::gravity.
  bool move = false;
  // Higher for a piece moved later. A match leaves its special where the latest one is.
  int movementID = 0;
  bool isLockOnCrowMove = false;
  Ref<MagicalCrow> targetAttakMagicCrow;

  // The holder of the cell it belongs to; empty while it belongs to none.
  const Ref<SlotForChip>& ParentSlot() const { return parentSlot; }
  // The cell it belongs to, or null.
  Slot* GetSlot() const;
  void SetParentSlot(SlotForChip* holder);
  // Leaves its cell.
  void ParentRemove();
  bool IsMatchable() const;
  // What the piece adds to the worth of a match.
  int GetPotential() const;
  // Sets off at the same speed as the falling piece ahead, from where it is put.
  void FallBehind(const Chip& ahead, Vec2 position);
  // Swaps with the piece on that side, if there is a cell.
  void Swap(Side side);

  // While set, the piece is counted in GameMain::matching.
  bool IsMatching() const { return isMatching; }
  void SetIsMatching(bool value);

  // The board's crush passes over an immune piece. Immunity also ends as soon as the board is still.
  bool IsMuteki() const { return isMuteki; }
  void SetMutekiTime(float sec);

  // --- Leaving the board

  // Every clear reaches a piece here. A blocker on the cell takes the hit instead, unless it is to be ignored.
  void DestroyChip(int fromCrushId = -1, Side crushDir = Side::Null, bool ignoreBlockCrush = false);
  void DestroyChipAfter(float delayTime, bool showScoreEffect);
  // Goes at once, without effect, sound or score.
  void HideChip(bool enableCollect);
  // Slides into the cell where a special is forming, and goes.
  void CombineBomb(int toX, int toY);

  // --- Look (chip_look.cpp)

  // For a piece made in place rather than dropped in.
  virtual void ShowCreateEffect() { node.SetScale(baseScale); }
  // Shows or hides the piece's own picture, but not the effects attached to it.
  void SetVisible(bool visible);
  void OnClick();
  // These hints last until GameMain::eventCount differs from the one given.
  void Flashing(int eventCount);
  void LookAtMe(int eventCount);
  void CloseToYou(int eventCount, Vec2 dir);

  void OnCreated() override;
  void OnSpawned() override;
  void OnDespawned() override;
  void OnDestroyed() override;
  void OnUpdate() override;

 protected:
  // Whether its update may be left out while it lies still in its cell: not where a kind's own update reads more.
  virtual bool MayRest() const { return true; }
  // The piece's answer to a crush that has reached it.
  virtual void Crushed(int fromCrushId, Side crushDir);
  // What a crushed piece does until it returns to its pool.
  virtual Routine DestroyChipFunction() { co_return; }
  // Hides the piece behind a pooled effect for `seconds`, and keeps it from falling for the first `holdSeconds`.
  Routine AppearFrom(SpawnStringBlockType makeEffect, float holdSeconds, float seconds);
  // The first step of most crushes: the piece stops, vanishes, and holds up the turn.
  void BeginCrush();
  void ReturnToPool();

  // Carries the picture. Hints move this, so the piece itself never leaves its cell for them.
  Ref<Node> baseBlockAnimatedObject;

 private:
  void CommonCrush();
  void SetMoving(bool value);
  void RunDrop();
  void FallToward(Vec2 cell);
  void Land();
  // At its cell's place, or without a cell to fall to.
  bool IsInPlace() const;
  void SetBoundEffect();
  // Its update runs again from this frame on.
  void Wake() { WantFrameHooks(true); }
  Routine FlashUntilChange(int eventCount);
  Routine PoseUntilChange(int eventCount, Tween pose);
  void ResetPose();

  // A piece lying still leaves the frame's updates, so whatever may set it going with these must wake it, as
  // SetParentSlot, FallBehind and OnSpawned do; the fall changes them only while awake. Leaving a cell needs no waking.
  Ref<SlotForChip> parentSlot;
  float velocity = 0;
  bool isMatching = false;
  BoardState<bool> isMuteki{false};
  float mutekiTimeLeft = 0;
  bool isPlayingClickAnimation = false;
  double bounceEndsAt = 0;
};

}  // namespace plosk
