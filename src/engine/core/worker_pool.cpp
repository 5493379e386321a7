/*
 * Shares a counted loop between the calling thread and a fixed set of waiting ones. ForEach
 * publishes a Job under the mutex and raises the generation; whoever wakes joins it in Run, where
 * indexes are claimed from one atomic counter. The caller works too, then sleeps until the done
 * count reaches the total.
 */
#include "engine/core/worker_pool.hpp"

#include <algorithm>
#include <atomic>
#include <exception>

namespace plosk {

// Held by shared_ptr because a late worker may still look at the counters after ForEach has
// returned. `work` is a dead reference by then, but no index is left to call it with.
struct WorkerPool::Job {
  const std::function<void(size_t)>& work;
  const size_t count;
  std::atomic<size_t> next = 0;
  std::atomic<size_t> done = 0;
  std::mutex errorMutex;
  std::exception_ptr error;
};

namespace {

thread_local bool isWorker = false;

}  // namespace

// An unknown core count of 0 is raised to 1, which leaves no workers, and ForEach then runs
// everything on the caller.
WorkerPool& WorkerPool::Shared() {
  // The main thread works too; more than four painters rarely find enough to share.
  static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1);
  return pool;
}

bool WorkerPool::IsWorkerThread() { return isWorker; }

WorkerPool::WorkerPool(unsigned threadCount) {
  for (unsigned i = 0; i < threadCount; ++i) threads.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
}

void WorkerPool::ForEach(size_t count, const std::function<void(size_t)>& work) {
  if (count <= 1 || threads.empty()) {
    for (size_t i = 0; i < count; ++i) work(i);
    return;
  }
  auto job = std::make_shared<Job>(work, count);
  {
    const std::lock_guard lock(mutex);
    current = job;
    ++generation;
  }
  wake.notify_all();
  Run(*job);
  {
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return job->done == count; });
    current.reset();
  }
  if (job->error) std::rethrow_exception(job->error);
}

void WorkerPool::Serve() {
  isWorker = true;
  for (unsigned seen = 0;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex);
      // The generation lets a worker that was busy during the notification still notice the new
      // job.
      wake.wait(lock, [&] { return stopping || generation != seen; });
      if (stopping) return;
      seen = generation;
      job = current;
    }
    // Null when the others finished the job and the caller reset `current` before this worker
    // woke.
    if (job) Run(*job);
  }
}

void WorkerPool::Run(Job& job) {
  for (size_t index; (index = job.next++) < job.count;) {
    try {
      job.work(index);
    } catch (...) {
      const std::lock_guard lock(job.errorMutex);
      if (!job.error) job.error = std::current_exception();
    }
    // Counted even after an exception, or the caller would wait for ever; the remaining indexes
    // still run.
    if (++job.done == job.count) {
      // Taken so that the news cannot fall between the waiter's test and its sleep.
      {
        const std::lock_guard lock(mutex);
      }
      finished.notify_all();
    }
  }
}

}  // namespace plosk
