#include "engine/routines/scheduler.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_time.hpp"

namespace plosk {
namespace {

// A predicate runs on the routine's behalf, so it may stop the routine, and its fault ends the routine.
bool IsWaitOver(Task& task) {
  bool over = false;
  task.executing = true;
  try {
    over = task.wait->IsOver();
  } catch (...) {
    LogCurrentException("a routine's wait");
    task.ended = true;
  }
  task.executing = false;
  if (task.ended) task.Stop();
  return over && !task.ended;
}

}  // namespace

void Task::Resume() {
  executing = true;
  wait = nullptr;
  waiter.resume();
  executing = false;
  if (ended || !wait) Stop();
}

void Task::Stop() {
  ended = true;
  if (executing) return;
  // Moved out first: the destructors of the routine's locals may stop it again.
  const std::optional<Routine> finished = std::move(root);
  root.reset();
}

void Task::JoinGroup(RoutineGroup& joined) {
  group = &joined;
  previousInGroup = std::exchange(joined.last, this);
  (previousInGroup ? previousInGroup->nextInGroup : joined.first) = this;
}

void Task::LeaveGroup() {
  if (!group) return;
  (previousInGroup ? previousInGroup->nextInGroup : group->first) = nextInGroup;
  (nextInGroup ? nextInGroup->previousInGroup : group->last) = previousInGroup;
  group = nullptr;
  previousInGroup = nextInGroup = nullptr;
}

bool Scheduler::Resume(Wait::Phase phase) {
  LastPass& last = lastPasses[static_cast<size_t>(phase)];
  const uint64_t begun = waitsBegun[static_cast<size_t>(phase)];
  if (last.leftNoneWaiting && last.waitsBegun == begun) return false;

  const int64_t frame = Time().frame;
  bool resumed = false, sawEnded = false;
  size_t stillWaiting = 0;
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (task.ended) sawEnded = true;
    if (task.ended || task.wait->phase != phase) continue;
    const bool beganThisFrame = phase == Wait::Phase::Update && task.waitingSince == frame;
    if (!beganThisFrame && IsWaitOver(task)) {
      task.Resume();
      resumed = true;
    } else if (!task.ended) {
      ++stillWaiting;
    }
    sawEnded |= task.ended;
  }
  // Those that began to wait for this pass during it are counted in `waitsBegun`.
  last = {.waitsBegun = begun, .leftNoneWaiting = stillWaiting == 0};
  // A pass seldom ends a routine, and one that it does not see ended here is let go of in the next pass that looks.
  if (sawEnded) std::erase_if(tasks, [](const auto& task) { return task->ended; });
  return resumed;
}

void Scheduler::StopAll() {
  for (size_t i = 0; i < tasks.size(); ++i) tasks[i]->Stop();
}

}  // namespace plosk
