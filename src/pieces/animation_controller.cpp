/*
 * Runs an endless round of idle animations for the goals of the level. ProcessAnimation builds a
 * queue from the map's collect blocks and starts RunSchedule, which waits for a still board and
 * then walks the queue. For each entry PlayAnimation picks a few matching objects at random and
 * hands them one shared AnimationProperty, whose counter staggers their plays.
 */
#include "pieces/animation_controller.hpp"

#include "board/board_manager.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"

namespace plosk {
namespace {

using enum IdleAnimationType;

struct GoalAnimation {
  CollectBlockType goal;
  IdleAnimationType type;
  int plays;
  float secondsPerPlay;
};

constexpr GoalAnimation kGoalAnimations[] = {
    {CollectBlockType::RescueGingerMan, GingermanUnderTile, 2, 2},
    {CollectBlockType::Crow, IdleAnimationType::Crow, 1, 10.767f},
    {CollectBlockType::RescueFriend, IdleAnimationType::RescueFriend, 2, 2},
    {CollectBlockType::ChocolateJail, IdleAnimationType::ChocolateJail, 2, 1.5f},
    {CollectBlockType::MagicalCrow, IdleAnimationType::MagicalCrow, 1, 11.15f},
};

constexpr size_t kObjectsPerPlay = 5;
constexpr float kPauseAfterGoal = 6;
constexpr float kStillnessBeforeStart = 1;

}  // namespace

bool AnimationController::IsRegistedLoopAnimation(IdleAnimationType type) {
  constexpr std::array kLoops{ColorHVBomb, IdleAnimationType::SimpleBomb, SmallCandy, Rainbow, Chameleon, BoardLine};
  return std::ranges::count(kLoops, type) > 0;
}

void AnimationController::RegistGoalAnimation() {
  const auto add = [this](IdleAnimationType type, int plays, float time) {
    animationQueueGoal.push_back({type, std::make_shared<AnimationProperty>(AnimationProperty{0, plays, time})});
  };
  animationQueueGoal.clear();
  for (const MapDataCollectBlock& collect : MapData::main->collectBlocks) {
    const CollectBlockType goal = collect.GetCollectBlockType();
    // An empty goal adds nothing, whereas a goal without a row in the table still adds its pause.
    if (goal == CollectBlockType::Null) continue;
    const auto* row = std::ranges::find(kGoalAnimations, goal, &GoalAnimation::goal);
    // The entry lasts for all its plays: RescueGingerMan has 2 plays of 2 seconds, so the schedule
    // stays on it for 4 and then pauses for 6.
    if (row != std::end(kGoalAnimations)) add(row->type, row->plays, row->secondsPerPlay * float(row->plays));
    add(Pause, 1, kPauseAfterGoal);
  }
}

void AnimationController::ProcessAnimation() {
  RegistGoalAnimation();
  // The old routine is stopped before the new one starts, so that two never walk the same queue.
  schedule.Stop();
  schedule = Start(RunSchedule());
}

Routine AnimationController::RunSchedule() {
  co_await HeldFor([] { return GameMain::main && GameMain::main->CanIWait(); }, kStillnessBeforeStart);
  for (;;) {
    // By place, not over a copy, which would allocate every round: the queue changes only as the schedule restarts.
    for (size_t i = 0; i < animationQueueGoal.size(); ++i) {
      // The copy holds its own share of `prop`, which stays valid across the wait.
      const Entry entry = animationQueueGoal[i];
      if (entry.type != Pause) PlayAnimation(entry);
      co_await Seconds(entry.prop->time);
      // Back to zero for the next round; otherwise the stagger would grow with every round.
      entry.prop->aniCount = 0;
    }
    // With no goals the queue is empty, and this wait alone keeps the loop from running on without
    // ever yielding.
    co_await Seconds(AnimationTerm);
  }
}

void AnimationController::PlayAnimation(const Entry& entry) {
  // The schedule keeps its timing even when nothing can be played; the entry simply passes unseen.
  if (!GameMain::main || GameMain::main->isGameResult || !BoardManager::main || !BoardManager::main->slotGroup) return;
  auto objects = BoardManager::main->slotGroup->GetAllInChildren<AnimationObject>();
  std::erase_if(objects,
                [&](auto* object) { return !object->IsActiveAndEnabled() || !object->IsIdleKind(entry.type); });
  // Shuffled before the cut, so that of twelve objects a random five play; of three, all do.
  CosmeticRandom().Shuffle(objects);
  objects.resize(std::min(objects.size(), kObjectsPerPlay));
  for (AnimationObject* object : objects) object->PlayIdleAnimation(entry.type, entry.prop);
}

}  // namespace plosk
