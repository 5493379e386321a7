#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/routines/routine.hpp"

namespace plosk {

// A started routine together with the routines it is awaiting.
struct Task {
  Task() = default;
  ~Task() { LeaveGroup(); }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  void Resume();
  void Stop();
  void JoinGroup(RoutineGroup& joined);
  void LeaveGroup();

  std::optional<Routine> root;
  // The innermost routine, and what it waits for.
  Routine::Frame waiter;
  const Wait* wait = nullptr;
  int64_t waitingSince = 0;
  bool executing = false;
  bool ended = false;

  // The group that stops it together with the others; none once the group has stopped them.
  RoutineGroup* group = nullptr;
  Task* previousInGroup = nullptr;
  Task* nextInGroup = nullptr;
};

// Resumes waiting routines in the order they were started.
class Scheduler {
 public:
  void Add(std::shared_ptr<Task> task) { tasks.push_back(std::move(task)); }
  // Says whether any routine went on.
  bool Resume(Wait::Phase phase);
  void StopAll();
  // As a routine begins to wait for a pass. Counted for all schedulers, as there is one at a time.
  static void NoteWaitBegun(Wait::Phase phase) { ++waitsBegun[static_cast<size_t>(phase)]; }

 private:
  // A pass after which no routine waited for it has none to look at until one begins to wait for it again: most frames'
  // later passes find nothing to do.
  struct LastPass {
    uint64_t waitsBegun = 0;
    bool leftNoneWaiting = false;
  };
  static constexpr size_t kPhases = 3;
  static inline std::array<uint64_t, kPhases> waitsBegun{};

  std::vector<std::shared_ptr<Task>> tasks;
  std::array<LastPass, kPhases> lastPasses;
};

}  // namespace plosk
