#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <utility>

#include "engine/memory/block_pool.hpp"

namespace plosk {

class Component;
class Node;
struct Task;

// Keeps the memory of a node and its components from being freed, though they may be destroyed.
class NodePin {
 public:
  NodePin() = default;
  explicit NodePin(const Component& component);
  ~NodePin();
  NodePin(const NodePin&) = delete;
  NodePin& operator=(const NodePin&) = delete;

 private:
  Node* node = nullptr;
};

// A coroutine that runs over several frames. Calling it does nothing yet: start it on a component or a group, or
// co_await it from another routine, which runs it as part of that one. Take parameters by value, and never make a
// routine of a capturing lambda.
//
// A component's routine may run on another owner and outlast the component: `this` stays valid, and every Ref to it
// or its children reads as empty. Locals are destroyed when a routine is stopped, so a guard object is the way to be
// sure that something is given back.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    template <std::derived_from<Component> Self, class... Args>
    explicit promise_type(const Self& self, const Args&...) : pin(self) {}

    // Frames come from the block pool: a routine is started for every hint, fall and effect.
    static void* operator new(size_t size) { return TakeBlock(size); }
    static void operator delete(void* frame, size_t size) noexcept { GiveBackBlock(frame, size); }

    struct ReturnToCaller {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Frame frame) noexcept;
      void await_resume() noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Task* task = nullptr;
    Frame caller;
    NodePin pin;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RoutineGroup;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// The base of everything a routine can wait for; see waits.hpp.
class Wait {
 public:
  enum class Phase { Update, AfterStarts, EndOfFrame };

  explicit Wait(Phase phase = Phase::Update) : phase(phase) {}
  // Asked once a frame, from the next frame on.
  virtual bool IsOver() const = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

  const Phase phase;

 protected:
  ~Wait() = default;
};

// A routine that has been started. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

  bool IsRunning() const;
  // A routine that is stopped while it runs goes on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<Task> task;
};

// Routines that are stopped together.
class RoutineGroup {
 public:
  RoutineGroup() = default;
  // Stops also what the stopping starts in it, as nothing may stay in a group that is gone.
  ~RoutineGroup() {
    while (first) StopAll();
  }
  RoutineGroup(const RoutineGroup&) = delete;
  RoutineGroup& operator=(const RoutineGroup&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Routine routine);
  void StopAll();

 private:
  friend struct Task;
  // The group's tasks, in the order they were started, are a chain through them: starting one allocates nothing here.
  Task* first = nullptr;
  Task* last = nullptr;
};

// The routines of the level being played. They belong to no object and are stopped as a whole.
RoutineGroup& SecondScheduler();

// Routines that nothing but the end of the program stops.
RoutineGroup& LastingRoutines();

}  // namespace plosk
