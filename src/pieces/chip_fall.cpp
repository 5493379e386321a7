#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"

namespace plosk {
namespace {

// A piece this near to its cell slips into place without counting as falling.
constexpr float kCreepDistance = .1f;

}  // namespace

void Chip::SetMoving(bool value) {
  if (std::exchange(move, value) == value) return;
  if (value) Wake();
  if (!GameMain::main) return;
  GameMain::main->gravity = std::max(0, GameMain::main->gravity + (value ? 1 : -1));
  // Whether pieces at rest may match depends on whether any is falling.
  BoardChangeCount::Note();
}

void Chip::RunDrop() {
  const GameMain& game = *GameMain::main;
  if (destroing || isCombineBomb || !canMove || !(game.isPlaying || game.isGameResult) || !game.CanIGravity()) return;
  if (IsInPlace()) return Land();

  const Vec2 cell = parentSlot->node.Position();
  if (!move && glm::distance(node.Position(), cell) > kCreepDistance) {
    SetMoving(true);
    velocity = 2;
    node.SetScale(dropScale);
  }
  velocity = std::min(velocity + acceleration * Time().delta, velocityLimit);
  FallToward(cell);
}

bool Chip::IsInPlace() const { return !parentSlot || SamePosition(node.Position(), parentSlot->node.Position()); }

void Chip::FallToward(Vec2 cell) {
  const float step = velocity * Time().delta;
  const Vec2 lastPosition = node.Position();
  Vec2 position = lastPosition;
  if (std::abs(cell.x - position.x) < step) position.x = cell.x;
  if (std::abs(cell.y - position.y) < step) position.y = cell.y;

  if (SamePosition(position, cell)) {
    node.SetPosition(cell);
    parentSlot->slot->slotGravity->GravityReaction();
    // Handed on: it falls through this cell without losing any of its step.
    cell = parentSlot->node.Position();
    if (SamePosition(node.Position(), cell)) return;
    position = lastPosition;
  }
  const Vec2 way = glm::sign(cell - position);
  node.SetPosition(way == Vec2(0) ? cell : position + glm::normalize(way) * step);
}

void Chip::Land() {
  velocity = 0;
  if (!move) return;
  SetMoving(false);
  node.SetScale(baseScale);
  SetBoundEffect();
}

void Chip::SetBoundEffect() {
  if (animator && Time().now >= bounceEndsAt) {
    animator->SetTrigger("setBounce");
    bounceEndsAt = Time().now + GameMain::BounceTweenTime;
  }
  GameMain::main->PlaySoundBlockDrop();
}

}  // namespace plosk
