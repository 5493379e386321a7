#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace plosk {

// A thread of its own that carries out commands in the order they were posted, so that whoever posts them never waits
// for the work. It carries out all that was posted before it is destroyed. Commands are copied into storage that is
// kept from one batch to the next, so posting small ones allocates nothing once the queue has grown to its use.
// A command that throws is lost, and the thread goes on with the next: `failed` hears, on the thread, what it threw,
// once for each kind, as a command that fails fails again each time it is posted.
template <typename Command>
class CommandThread {
 public:
  CommandThread(std::function<void(const Command&)> run, std::function<void(const std::string&)> failed)
      : run(std::move(run)), failed(std::move(failed)) {}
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
      for (const Command& command : taken) Carry(command);
      taken.clear();
    }
  }

  void Carry(const Command& command) {
    try {
      run(command);
    } catch (const std::exception& error) {
      Tell(error.what());
    } catch (...) {
      Tell("unknown exception");
    }
  }

  void Tell(const char* what) {
    try {
      const auto [kind, isNew] = told.emplace(what);
      if (isNew) failed(*kind);
    } catch (...) {
      // Out of memory even to say so: what was told makes room, and the command is lost all the same.
      told.clear();
    }
  }

  const std::function<void(const Command&)> run;
  const std::function<void(const std::string&)> failed;
  // What commands have thrown so far.
  std::set<std::string> told;
  std::mutex mutex;
  std::condition_variable_any wake;
  std::vector<Command> posted;
  // Last, so that it is joined before the rest goes.
  std::jthread thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

}  // namespace plosk
