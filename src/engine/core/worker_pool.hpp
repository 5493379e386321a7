#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plosk {

// A few threads that stay for the whole run, for work that one frame shares out, such as painting the texts that a
// new screen shows. What a worker builds for itself, it may keep in thread_local storage from one frame to the next.
class WorkerPool {
 public:
  static WorkerPool& Shared();
  static bool IsWorkerThread();

  explicit WorkerPool(unsigned threadCount);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Calls `work` with every index below `count`, on this thread and the workers, and returns once all are done,
  // handing on the first exception thrown. One item is done here without waking anyone. Not to be called from
  // inside `work`.
  void ForEach(size_t count, const std::function<void(size_t)>& work);

 private:
  struct Job;

  void Serve();
  void Run(Job& job);

  std::vector<std::jthread> threads;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable finished;
  std::shared_ptr<Job> current;
  unsigned generation = 0;
  bool stopping = false;
};

}  // namespace plosk
