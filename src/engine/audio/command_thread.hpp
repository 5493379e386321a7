#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace plosk {

// A thread of its own that carries out commands in the order they were posted, so that whoever posts them never waits
// for the work. It carries out all that was posted before it is destroyed. Commands are copied into storage that is
// kept from one batch to the next, so posting small ones allocates nothing once the queue has grown to its use.
template <typename Command>
class CommandThread {
 public:
  explicit CommandThread(std::function<void(const Command&)> run) : run(std::move(run)) {}
  CommandThread(const CommandThread&) = delete;
  CommandThread& operator=(const CommandThread&) = delete;

  void Post(const Command& command) {
    {
      const std::lock_guard lock(mutex);
      posted.push_back(command);
    }
    wake.notify_one();
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::vector<Command> taken;
    for (;;) {
      {
        std::unique_lock lock(mutex);
        // Once asked to stop, it waits for nothing more but still carries out what it has.
        if (!wake.wait(lock, stop, [this] { return !posted.empty(); })) return;
        taken.swap(posted);
      }
      for (const Command& command : taken) run(command);
      taken.clear();
    }
  }

  const std::function<void(const Command&)> run;
  std::mutex mutex;
  std::condition_variable_any wake;
  std::vector<Command> posted;
  // Last, so that it is joined before the rest goes.
  std::jthread thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

}  // namespace plosk
