#pragma once

#include <cstdint>

namespace plosk::bench {

// Counts the heap allocations made on this thread while it is alive. Every allocation, from C++ and from the C
// libraries alike, goes through malloc, which this program replaces with a counting one.
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  int64_t Count() const;

 private:
  int64_t start;
};

// Prints the call stack of each allocation counted from now on, to find where they come from.
void TraceAllocations(bool value);

}  // namespace plosk::bench
