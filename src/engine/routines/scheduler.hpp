#pragma once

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

 private:
  std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace plosk
