#pragma once

#include <sys/types.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace plosk::bench {

// A process's resident pages in kilobytes, by what holds them: each file mapped, by its name, and the anonymous memory
// by kind: the heap, malloc's blocks mapped on their own, other heap arenas, threads' stacks, compiled code, memory
// shared with the display, and the rest.
using MappingParts = std::map<std::string, long>;

// What a process held at the highest resident set that was watched.
struct AtPeak {
  // The most sampled, and the resident set as the mappings were last read, within a step below it.
  long mostKb = 0, readAtKb = 0;
  MappingParts parts;
  // The blocks that malloc mapped on their own, by their size in kilobytes: how many of each.
  std::map<long, int> mallocBlocks;
  int readings = 0;
};

// Watches another process from outside, so that the watching holds none of its memory: its resident set every few
// milliseconds, and its mappings again each time the resident set has risen a step above where they were last read.
// Reading the mappings holds the process's own mapping and unmapping for the moment it takes, a few milliseconds.
class PeakWatcher {
 public:
  explicit PeakWatcher(pid_t process);
  ~PeakWatcher();
  PeakWatcher(const PeakWatcher&) = delete;
  PeakWatcher& operator=(const PeakWatcher&) = delete;

  // Stops watching, and hands back what it read last.
  AtPeak Stop();

 private:
  void Watch();

  pid_t process;
  std::atomic<bool> stopping{false};
  AtPeak atPeak;
  std::thread watcher;
};

}  // namespace plosk::bench
