#include "engine/routines/routine.hpp"

#include "engine/scene/world.hpp"

namespace plosk {

NodePin::NodePin(const Component& component) : node(&component.node) { ++node->pins; }

NodePin::~NodePin() {
  if (node) --node->pins;
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
  if (const Frame caller = frame.promise().caller) return caller;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() { LogCurrentException("a routine"); }

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  frame.promise().task = caller.promise().task;
  frame.promise().caller = caller;
  return frame;
}

void Wait::await_suspend(Routine::Frame frame) {
  Task& task = *frame.promise().task;
  task.waiter = frame;
  task.wait = this;
  task.waitingSince = Time().frame;
  Scheduler::NoteWaitBegun(phase);
}

bool RoutineHandle::IsRunning() const {
  const auto held = task.lock();
  return held && !held->ended;
}

void RoutineHandle::Stop() const {
  if (const auto held = task.lock()) held->Stop();
}

RoutineHandle RoutineGroup::Start(Routine routine) {
  const auto task = std::allocate_shared<Task>(BlockAllocator<Task>());
  task->waiter = routine.frame;
  routine.frame.promise().task = task.get();
  task->root.emplace(std::move(routine));
  task->JoinGroup(*this);

  RoutineHandle handle(task);
  World::Current().scheduler.Add(task);
  task->Resume();
  return handle;
}

void RoutineGroup::StopAll() {
  // The tasks stay alive while they stop: only the scheduler lets go of them, and not before its next pass. Those
  // that stopping starts in this group are left to run, as they would in a fresh group.
  last = nullptr;
  for (Task* task = std::exchange(first, nullptr); task;) {
    Task* const next = task->nextInGroup;
    task->group = nullptr;
    task->previousInGroup = task->nextInGroup = nullptr;
    task->Stop();
    task = next;
  }
}

}  // namespace plosk
